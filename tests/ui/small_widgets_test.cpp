/*
 * Builds small node trees from inline XML, drives them by touch, direct calls and waits, and reads
 * back scale, place, rotation, children and sounds. Where something moves, the length of a wait is
 * part of the check, since it picks the moment of the animation or fade that the next lines look
 * at.
 */
#include <gmock/gmock.h>

#include "fixtures/ui_test.h"
#include "support/error_log.h"
#include "ui/effects/xparticle_mgr.h"
#include "ui/ui.h"
#include "ui/widgets/adaptive_util.h"
#include "ui/widgets/rotating.h"

namespace {

using SmallWidgets = Testing::UiTest;

TEST_F(SmallWidgets, AButtonSpringsAroundItsOwnScaleAndClicks) {
    BundleMgr::LoadBundleAsset("Boost/AudioPlayer");
    const Ref<Node> button = ShowXml(R"(<Image name="button" style="pressable" size="300 100" scale="1.2"/>)");
    Press(PointOf("BtnAnimion"));
    Wait(0.3f);
    // Held down, the button rests at 95% of its own scale: 1.2 * 0.95 = 1.14.
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1.14f);
    Release();
    Wait(0.13f);
    // This wait has to stay short, to catch the scale beyond 1.2 before it settles back.
    EXPECT_GT(button->LocalScale().x, 1.25f);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1.2f);
    EXPECT_THAT(AudioPlayer::Instance()->RecentEffects(), testing::ElementsAre("se_ui_click"));
}

TEST_F(SmallWidgets, TheSpinnerTurnsClockwiseOnlyWhileShown) {
    const Ref<Node> node = ShowXml(R"(<Node><Rotating/><Images name="RotateGO"/></Node>)");
    Wait(0.3f);
    node->Get<Rotating>()->SetRotateIconShow(false);
    Wait(0.3f);
    // The first 0.3 seconds turn it 120 degrees clockwise, from 0 to 240. Had it kept turning
    // while hidden, it would be near 120.
    EXPECT_NEAR(node->Child(0)->LocalRotation().z, 240, 0.1f);
}

TEST_F(SmallWidgets, ALowCanvasShrinksAndShiftsARectangle) {
    const Ref<Node> node = ShowXml(R"(<Node anchor="fill"/>)");
    AdaptiveUtil::Adaptive(-860, *node);
    EXPECT_EQ(node->LocalScale().x, 1);
    Screen::SetSize({1080, 1600});
    AdaptiveUtil::Adaptive(-860, *node);
    // 1600 / 1920 is 0.8333, and the sixth that is lost also moves the rectangle: -860 / 6 =
    // -143.33.
    EXPECT_NEAR(node->LocalScale().x, 0.8333f, 0.001f);
    EXPECT_NEAR(node->OffsetMin().y, -143.33f, 0.01f);
}

TEST_F(SmallWidgets, TheGuideFramesAnElementOnceAndTakesNoTaps) {
    const Ref<Node> element = ShowXml(R"(<Node size="200 80"><NewbieRectParent/></Node>)");
    const Ref<NewbieRectParent> owner = element->Get<NewbieRectParent>();
    owner->CreateNewbieRect({-20, -20});
    // A call while the frame exists changes nothing; if it counted, the size below would be 200 by
    // 80.
    owner->CreateNewbieRect({0, 0});
    ASSERT_EQ(element->ChildCount(), 1);
    // The offsets are taken off the element's size, giving 200 + 20 by 80 + 20. The arrow's holder
    // stands at half that height.
    EXPECT_EQ(element->Child(0)->Size(), Vec2(220, 100));
    EXPECT_EQ(owner->mNewbieRect->mArrowParent->LocalPosition().y, 50);

    int taps = 0;
    EventTriggerListener::Get(*element)->onClick.Add(this, [&] { ++taps; });
    Tap({540, 960});
    EXPECT_EQ(taps, 0);

    owner->DestroyNewbieRect();
    owner->DestroyNewbieRect();
    Frame();
    EXPECT_EQ(element->ChildCount(), 0);
}

TEST_F(SmallWidgets, AnElementWithNoRoomAboveHasTheGuideArrowBesideItsFrame) {
    const Ref<Node> tab = ShowXml(R"(<Node size="150 150"><NewbieRectParent mIsArrowBeside="true"/></Node>)");
    const Ref<NewbieRectParent> owner = tab->Get<NewbieRectParent>();
    owner->CreateNewbieRect({-20, -20});
    const Ref<Node> holder = owner->mNewbieRect->mArrowParent;
    EXPECT_EQ(holder->LocalPosition().x, 85);
    EXPECT_EQ(holder->LocalPosition().y, 0);
    // The arrow, drawn pointing down, now points left at the frame.
    EXPECT_EQ(holder->LocalRotation().z, -90);
}

TEST_F(SmallWidgets, BallEffectsGoAtOnceOrFadeBeforeTheyArePooled) {
    const Ref<Node> cell = ShowXml("<Node><XParticleMgr/></Node>");
    const Ref<XParticleMgr> effects = cell->Get<XParticleMgr>();
    XParticle::sFightManager = effects;
    effects->Show(TParticleType::Merging, 1, cell);
    // Merging already shows in this cell, so this adds no child and the first one keeps its name.
    effects->Show(TParticleType::Merging, 4, cell);
    effects->Show(TParticleType::StartMerging, 2, cell);
    ASSERT_EQ(cell->ChildCount(), 2);
    const Ref<Node> sudden = cell->Child(0);
    const Ref<Node> fading = cell->Child(1);
    EXPECT_EQ(sudden->Name(), "Prefabs/fx/UIFx_Ball_Merging1");

    effects->Hide(TParticleType::Merging, false);
    effects->Hide(TParticleType::StartMerging, true);
    // The fading effect is out of the cell but lives on for about a second: still active at 0.9,
    // gone at 1.1.
    Wait(0.9f);
    EXPECT_FALSE(sudden->IsActive());
    EXPECT_TRUE(fading->IsActive() && !fading->Parent());
    EXPECT_FALSE(fading->GetInChildren<Engine::Particles>()->IsEmitting());
    Wait(0.2f);
    EXPECT_FALSE(fading->IsActive());

    // The same node comes back from the pool, so its stopped particles have to emit again.
    effects->Show(TParticleType::StartMerging, 2, cell);
    EXPECT_TRUE(fading->GetInChildren<Engine::Particles>()->IsEmitting());
    cell->SetActive(false);
    EXPECT_EQ(cell->ChildCount(), 0);
}

TEST_F(SmallWidgets, AMissingEffectFallsBack) {
    ErrorLog log;
    // Falling back from 9 to 0 logs nothing; the single entry below comes from the fall to the
    // default effect.
    EXPECT_EQ(XParticleMgr::CreateUIBallFx(TParticleType::Ready, 9, nullptr)->Name(), "Prefabs/fx/UIFx_Ball_Ready0");
    EXPECT_EQ(XParticleMgr::CreateFx(TParticleType::Energy, 2, nullptr, "No{0}")->Name(), "Prefabs/fx/UIFx_Default");
    EXPECT_THAT(log.Take(), testing::ElementsAre("NotFindParticle Energy 2 prefix No{0}"));
}

}  // namespace
