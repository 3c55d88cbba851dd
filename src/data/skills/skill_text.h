#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names that a description may use as placeholders. A skill fills only those that its class reads.
namespace SkillConst {

inline constexpr std::string_view atk = "atk";
inline constexpr std::string_view hp = "hp";
inline constexpr std::string_view rec = "rec";
inline constexpr std::string_view ms_atk = "ms_atk";
inline constexpr std::string_view ms_damage = "ms_damage";
inline constexpr std::string_view ms_direct_damage = "ms_direct_damage";
inline constexpr std::string_view ms_rec = "ms_rec";
inline constexpr std::string_view ms_hp = "ms_hp";
inline constexpr std::string_view ms_max_hp = "ms_max_hp";
inline constexpr std::string_view as_atk = "as_atk";
inline constexpr std::string_view as_damage = "as_damage";
inline constexpr std::string_view as_direct_damage = "as_direct_damage";
inline constexpr std::string_view as_rec = "as_rec";
inline constexpr std::string_view as_hp = "as_hp";
inline constexpr std::string_view as_max_hp = "as_max_hp";
inline constexpr std::string_view src_atk_percent = "src_atk_percent";
inline constexpr std::string_view src_hp_percent = "src_hp_percent";
inline constexpr std::string_view src_rec_percent = "src_rec_percent";
inline constexpr std::string_view src_hp_per_percent = "src_hp_per_percent";
inline constexpr std::string_view src_base = "src_base";
inline constexpr std::string_view src_add = "src_add";
inline constexpr std::string_view dest_level = "dest_level";
inline constexpr std::string_view cond1_n = "cond1_n";
inline constexpr std::string_view cond1_level = "cond1_level";
inline constexpr std::string_view round_nums = "round_nums";
inline constexpr std::string_view src_element = "src_element";
inline constexpr std::string_view dest_element = "dest_element";
inline constexpr std::string_view target_element = "target_element";

}  // namespace SkillConst

namespace ColorFmt {

// Marks a text green, as a gain.
std::string FmtDelta(std::string_view text);

}  // namespace ColorFmt

namespace SkillText {

// Placeholder names with their values.
using Values = std::vector<std::pair<std::string_view, float>>;

// Replaces "[name]" by the value, "[%name]" by its percentage and "[$name]" by the element that it stands for.
std::string Fill(std::string text, const Values& values);

}  // namespace SkillText
