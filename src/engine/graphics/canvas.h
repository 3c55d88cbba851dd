#pragma once

#include "engine/scene/node.h"

namespace Engine {

// The root of an interface. Its centre lies at the world's origin; it is always 1080 units wide, and as high as the
// screen's shape makes it. Canvases are drawn in the order of the roots, and other interface roots over them.
class Canvas : public Component {
public:
    // What the layouts are designed for.
    static constexpr Vec2 KReferenceResolution{1080, 1920};

    // The size that every canvas has on the present screen.
    static Vec2 Size();
    // Screen pixels to a canvas unit.
    static float ScaleFactor();

    void FitToScreen();
    void ListFields(Fields& fields) override;

protected:
    void OnShown() override { FitToScreen(); }
};

}  // namespace Engine
