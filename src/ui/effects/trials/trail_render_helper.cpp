#include <spdlog/spdlog.h>

#include "engine/graphics/effects/line.h"
#include "framework/debug/xdebug.h"

// Keeps the trail of a reused node from drawing a streak from where the node was before.
class TrailRenderHelper final : public Component {
public:
    void ListFields(Fields& fields) override { fields.Optional(NAMED(mTrail, mTime)); }

private:
    void OnCreated() override {
        if (!mTrail) return spdlog::error("mTrail is null");
        if (mTime <= 0) mTime = mTrail->GetTime();
        mTrail->SetTime(0);
    }

    void OnShown() override {
        if (mTrail) StartTask(ResetTrails());
    }

    Task ResetTrails() {
        constexpr float KPause = 0.05f;
        XDebug::Log("ResetTrails");
        mTrail->SetTime(0);
        co_await Seconds(KPause);
        if (mTrail) mTrail->SetTime(mTime);
        co_await EndOfFrame();
    }

    Ref<Engine::Trail> mTrail;
    // The trail's own, unless the layout gives another.
    float mTime = 0;
};

REGISTER_COMPONENT(TrailRenderHelper);
