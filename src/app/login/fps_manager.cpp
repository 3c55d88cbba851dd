#include "engine/engine.h"

// Holds the figures of a frame-rate counter; it measures nothing by itself.
class FPSManager final : public Component {
public:
    void ListFields(Fields& fields) override { fields.Optional(NAMED(fpsMeasuringDelta)); }

    float fpsMeasuringDelta = 2;
    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;
};

REGISTER_COMPONENT(FPSManager);
