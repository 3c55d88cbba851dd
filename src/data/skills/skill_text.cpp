/*
 * Fills the placeholders of skill descriptions with values coloured as gains.
 */
#include "data/skills/skill_text.h"

#include <fmt/format.h>

#include "data/rules/safe_numbers.h"
#include "data/x_game_const.h"
#include "framework/text/format.h"

std::string ColorFmt::FmtDelta(std::string_view text) {
    return fmt::format("<color=#09FF00FF>{}</color>", text);
}

namespace SkillText {

std::string Fill(std::string text, const Values& values) {
    for (const auto& [name, value] : values) {
        if (text.find(name) == std::string::npos) continue;
        // The percentage is cut, not rounded: 1.5 gives 150%, and 0.125 gives 12%.
        const std::string percent = fmt::format("{}%", TruncateToInt(value * 100));
        text = ReplaceAll(text, fmt::format("[%{}]", name), ColorFmt::FmtDelta(percent));
        text = ReplaceAll(text, fmt::format("[{}]", name), ColorFmt::FmtDelta(ToText(value)));
        // Only names ending in "element" have values that can be turned into an element's name;
        // for others "[$name]" stays in the text.
        if (name.ends_with("element")) {
            text = ReplaceAll(text, fmt::format("[${}]", name), XGameConst::GetElementName(TruncateToInt(value)));
        }
    }
    return text;
}

}  // namespace SkillText
