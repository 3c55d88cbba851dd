#pragma once

#include "engine/core/math.h"

// The screen that the game sees, in pixels. The window shows it letterboxed, whatever its own size.
namespace Engine::Screen {

inline constexpr Vec2 KDefaultSize{1080, 1920};

Vec2 Size();
inline float Width() {
    return Size().x;
}
inline float Height() {
    return Size().y;
}
inline Rect Bounds() {
    return {Vec2(0), Size()};
}

// For this run. Every canvas follows.
void SetSize(Vec2 size);

}  // namespace Engine::Screen
