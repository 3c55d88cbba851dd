#pragma once

#include <string_view>

// Names for events that are told apart by text.
namespace BaseEvent {

inline constexpr std::string_view READY = "ready";
inline constexpr std::string_view LOADED = "loaded";
inline constexpr std::string_view FAILED = "failed";
inline constexpr std::string_view CHANGED = "changed";
inline constexpr std::string_view COMPLETE = "complete";
inline constexpr std::string_view INITIALIZED = "initialized";
inline constexpr std::string_view NO = "no";
inline constexpr std::string_view YES = "yes";
inline constexpr std::string_view OPEN = "open";
inline constexpr std::string_view CLOSED = "close";
inline constexpr std::string_view CLICK = "click";
inline constexpr std::string_view DOUBLE_CLICK = "double_click";
inline constexpr std::string_view ANIMATION_STARTED = "animation_started";
inline constexpr std::string_view ANIMATION_COMPLETE = "animation_complete";

}  // namespace BaseEvent
