#pragma once

#include <string_view>

// The names and colours that the window manager and the root canvas agree on.
namespace Windowing::SysDefine {

inline constexpr std::string_view SYS_PATH_CANVAS = "Canvas";
inline constexpr std::string_view SYS_PATH_UIFORMS_CONFIG_INFO = "UIFormsConfigInfo";
inline constexpr std::string_view SYS_PATH_CONFIG_INFO = "SysConfigInfo";
inline constexpr std::string_view SYS_TAG_CANVAS = "_TagCanvas";
inline constexpr std::string_view KNormalNode = "Normal";
inline constexpr std::string_view KFixedNode = "Fixed";
inline constexpr std::string_view KPopUpNode = "PopUp";
inline constexpr std::string_view KScriptsNode = "_ScriptMgr";
inline constexpr std::string_view KMaskNode = "_UIMaskPanel";

// A form that is open several times is registered as its class name, this mark and a number.
inline constexpr std::string_view KInstanceMark = "____";

// The grey and the alpha of each kind of mask.
inline constexpr float SYS_UIMASK_LUCENCY_COLOR_RGB = 1;
inline constexpr float SYS_UIMASK_LUCENCY_COLOR_RGB_A = 0;
inline constexpr float SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB = 220 / 255.0f;
inline constexpr float SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB_A = 50 / 255.0f;
inline constexpr float SYS_UIMASK_IMPENETRABLE_COLOR_RGB = 50 / 255.0f;
inline constexpr float SYS_UIMASK_IMPENETRABLE_COLOR_RGB_A = 200 / 255.0f;

}  // namespace Windowing::SysDefine
