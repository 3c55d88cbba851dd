// Components for trying the engine out in a scene. Only layouts name them.

#include <spdlog/spdlog.h>

#include "engine/animation/skins/skins.h"
#include "engine/engine.h"
#include "ui/effects/trials/draw_tool.h"

// Draws a sector before its node.
class DrawSectorSolid final : public Component {
private:
    void OnFirstFrame() override {
        constexpr float KAngle = 100;
        constexpr float KRadius = 20;
        DrawTool::DrawSector(GetNode(), GetNode().LocalPosition(), KAngle, KRadius);
    }
};

// Makes the skeleton on its node run in the skin "base", and rest after three seconds.
class SkeletonAnimTest final : public Component {
public:
    // For buttons of a trial scene; the order of clips is fixed, so it does nothing.
    void PlayAnimation(std::string_view /*name*/, bool /*loop*/) {}

private:
    static constexpr int KTrack = 1;

    void OnCreated() override {
        constexpr float KRunningTime = 3;
        const Ref<Skeleton> skeleton = GetNode().Get<Skeleton>();
        skeleton->Play(KTrack, "run", true);
        Timer::After(KRunningTime, skeleton, [skeleton] { skeleton->Play(KTrack, "idle", true); });

        if (const auto skins = GetNode().Get<Engine::Skins>()) WearBaseSkin(*skins);
        if (skeleton->GetModel()) spdlog::info("{}", skeleton->GetModel()->clips.size());
    }

    static void WearBaseSkin(Engine::Skins& skins) {
        for (const std::string& name : skins.Names()) spdlog::info(name);
        skins.SetSkin("base");
        skins.SetSlotsToSetupPose();
        spdlog::info(skins.Current());
    }
};

// Drops an image with a bounce, a second after each showing.
class TestAnimYY final : public Component {
public:
    void ListFields(Fields& fields) override {
        fields.Required(NAMED(mImg));
        fields.Optional(NAMED(mDis, mDuration));
    }

    static float EaseOutBounce(float time) { return Engine::Ease(TEase::EOutBounce, time); }

private:
    void OnFirstFrame() override { mRestPosition = mImg->GetNode().LocalPosition(); }

    void OnShown() override {
        constexpr float KDelay = 1;
        mDelay = Timer::After(KDelay, this, [this] { Drop(); });
    }

    void OnHidden() override {
        mDelay.Cancel();
        mDrop.Kill();
        if (mImg && mRestPosition) mImg->GetNode().SetLocalPosition(*mRestPosition);
    }

    void Drop() {
        Node& image = mImg->GetNode();
        mDrop = Tweens::LocalMoveY(image, image.LocalPosition().y - mDis, mDuration).SetEase(TEase::EOutBounce);
    }

    Ref<Image> mImg;
    float mDis = 100;
    float mDuration = 1;
    std::optional<Vec3> mRestPosition;
    DelayedCall mDelay;
    Tween mDrop;
};

// Marks a node, and does nothing.
class UILocalizeExt final : public Component {};

REGISTER_COMPONENT(DrawSectorSolid);
REGISTER_COMPONENT(SkeletonAnimTest);
REGISTER_COMPONENT(TestAnimYY);
REGISTER_COMPONENT(UILocalizeExt);

namespace Windowing {

// Puts an empty call on the timer, to watch it come and go in a debugger.
class Test final : public Component {
private:
    void OnFirstFrame() override {
        constexpr float KDelay = 2;
        Timer::After(KDelay, [] {});
    }
};

REGISTER_COMPONENT(Test);

}  // namespace Windowing
