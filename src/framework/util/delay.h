#pragma once

#include "engine/engine.h"

// Hides its node, with everything below it, on its first frame and shows it all again after a delay.
class Delay final : public Component {
public:
    void ListFields(Fields& fields) override { fields.Optional(NAMED(delayTime)); }
    void DelayFunc() { SetAllActive(true); }

    float delayTime = 1;

private:
    void OnFirstFrame() override;
    void SetAllActive(bool isActive);
};
