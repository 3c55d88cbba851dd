#pragma once

#include "engine/engine.h"

// Makes its node shrink under a press and spring back, and the button on it click.
class BtnAnimion final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Where the spring settles: the button's scale at creation.
    Vec3 mOriginalScale{1};

private:
    void OnCreated() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
};
