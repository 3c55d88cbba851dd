/*
 * Shows small scenes with one effect script each, lets time pass and checks what the script has
 * done to the image, line, trail, skeleton or node. Several tests hide a node and show it again,
 * because a reused node must not keep traces of its last showing. Drawn shapes are checked by
 * drawing into a CornerRecorder in place of the screen.
 */
#include "engine/graphics/effects/line.h"
#include "engine/graphics/effects/material.h"
#include "engine/scene/triggers/collider.h"
#include "fixtures/ui_test.h"
#include "support/error_log.h"
#include "ui/effects/flourishes/flourishes.h"
#include "ui/effects/trials/draw_tool.h"

namespace {

using EffectScripts = Testing::UiTest;
using Engine::Collider, Engine::Line, Engine::Material, Engine::Trail;

float PowerOf(const Node& node) {
    return node.Get<Material>()->GetFloat(Material::KDissolvePower);
}

// Keeps the corners that a graphic draws.
class CornerRecorder final : public Engine::Painter {
public:
    std::vector<Engine::Vertex> mCorners;

    void DrawQuads(const Engine::Paint&, std::span<const Engine::Vertex>) override {}
    void DrawWorldQuads(const Engine::Paint&, std::span<const Engine::Vertex> corners) override {
        // Corners pile up over the draws, so a recorder serves for one check.
        mCorners.insert(mCorners.end(), corners.begin(), corners.end());
    }
    void DrawGlyph(const Engine::Glyph&) override {}
};

TEST_F(EffectScripts, AnImageDissolvesAtEachShowingAndGetsItsColourBack) {
    const Ref<Node> node = ShowXml(R"(<Image color="red"><DissolveAuto/></Image>)");
    // The second round must match the first, which shows that hiding resets the effect along with
    // the colour.
    for (int showing = 0; showing < 2; ++showing) {
        node->SetActive(true);
        Wait(3);
        EXPECT_NEAR(PowerOf(*node), 0.415, 0.005);
        EXPECT_NEAR(node->Get<Image>()->GetAlpha(), 0.48, 0.02);
        Wait(6);
        EXPECT_NEAR(PowerOf(*node), 0.2, 0.005);
        EXPECT_EQ(node->Get<Image>()->GetAlpha(), 0);
        node->SetActive(false);
        EXPECT_EQ(node->Get<Image>()->GetColor(), Colors::KRed);
    }

    const Ref<Node> once = ShowXml(R"(<Image><Material shader="dissolve"/><DissolveOnSceneLoad/></Image>)");
    Wait(20);
    EXPECT_NEAR(PowerOf(*once), -0.5, 0.005);
    EXPECT_EQ(once->Get<Image>()->GetAlpha(), 0);
}

TEST_F(EffectScripts, ATriggerDissolvesOnlyWhatCarriesItsTag) {
    // All three are 10 wide. At 11 the foe begins at 11 - 5 = 6, one unit beyond the acid's edge
    // at 5; at 9 it begins at 4 and overlaps. The friend lies on the acid from the start, so just
    // its tag keeps it whole.
    const Ref<Node> scene = ShowXml(R"(<Node>
        <Image name="acid" size="10 10"><DissolveOnCollision checkForTag="true" objectTag="Foe"/></Image>
        <Image name="friend" size="10 10"><Collider tag="Friend"/></Image>
        <Image name="foe" size="10 10" pos="11 0"><Collider tag="Foe"/></Image></Node>)");
    const Ref<Node> foe = scene->Find("foe");
    Wait(1);
    // A dissolving image would have a material by now, so finding none means that the friend set
    // off nothing.
    EXPECT_FALSE(scene->GetInChildren<Material>());

    foe->SetLocalX(9);
    Wait(9);
    EXPECT_FALSE(scene->Find("acid")->Get<Image>()->IsEnabled());
    EXPECT_EQ(foe->Get<Collider>()->mTag, "");
    EXPECT_EQ(foe->Get<Image>()->GetAlpha(), 0);
    Wait(1);
    EXPECT_FALSE(scene->Find("acid"));
    EXPECT_FALSE(foe->Get<Collider>()->IsEnabled());
    EXPECT_EQ(scene->Find("friend")->Get<Image>()->GetAlpha(), 1);
}

TEST_F(EffectScripts, TheReturnKeyHidesAndBringsBack) {
    const Ref<Image> image = ShowXml(R"(<Image><Material shader="progress"/><DissolveControl/></Image>)")->Get<Image>();
    // The first press fades out and the second fades in; each is about half done after 1 second
    // and over by 2.2.
    for (const float end : {0.0f, 1.0f}) {
        Key(TKey::EEnter);
        Wait(1);
        EXPECT_NEAR(image->GetAlpha(), 0.5, 0.06);
        Wait(1.2f);
        EXPECT_EQ(image->GetAlpha(), end);
    }
}

TEST_F(EffectScripts, ASectorOpensForwardsAndALineIsDrawnAtItsWidth) {
    const Ref<Node> node = ShowXml(R"(<Line width="4" pos="1 2" rotation="0 50 0"><DrawSectorSolid/></Line>)");
    const std::vector<Vec3>& points = node->Get<Line>()->mPoints;
    ASSERT_EQ(points.size(), 100u);
    EXPECT_EQ(points.front(), Vec3(1, 2, 0));
    EXPECT_EQ(points.back(), Vec3(1, 2, 0));
    // The apex (1, 2, 0) opens and closes the outline. Point 1 lies 20 ahead of it at 0 degrees
    // and point 91 at 90 degrees, so one degree for each point.
    EXPECT_LT(glm::distance(points[1], Vec3(1, 2, 20)), 0.001);
    EXPECT_LT(glm::distance(points[91], Vec3(21, 2, 0)), 0.001);

    DrawTool::DrawLine(*node, {0, 0, 0}, {10, 0, 0});
    CornerRecorder painter;
    node->Get<Line>()->Draw(painter);
    // Four corners also show that the 100 sector points are gone. A width of 4 puts the corners 2
    // to either side of the line.
    ASSERT_EQ(painter.mCorners.size(), 4u);
    EXPECT_EQ(painter.mCorners[0].position, Vec3(0, -2, 0));
    EXPECT_EQ(painter.mCorners[2].position, Vec3(10, 2, 0));
}

TEST_F(EffectScripts, AReusedTrailDrawsNoStreakFromItsLastPlace) {
    const Ref<Node> node = ShowXml(R"(<Trail id="mTrail" time="2"><TrailRenderHelper/></Trail>)");
    Wait(0.5f);
    node->SetActive(false);
    node->SetLocalX(300);
    node->SetActive(true);
    Wait(0.5f);
    EXPECT_EQ(node->Get<Trail>()->GetTime(), 2);
    // Each also holds for an empty trail, so the step to 400 below shows that the trail still
    // draws: one step, one quad.
    EXPECT_THAT(node->Get<Trail>()->Points(), testing::Each(Vec3(300, 0, 0)));
    node->SetLocalX(400);
    Frame();
    CornerRecorder painter;
    node->Get<Trail>()->Draw(painter);
    EXPECT_EQ(painter.mCorners.size(), 4u);

    ErrorLog log;
    ShowXml("<Node><TrailRenderHelper/></Node>");
    EXPECT_THAT(log.Take(), testing::ElementsAre("mTrail is null"));
}

TEST_F(EffectScripts, ASkeletonRunsInItsBaseSkinAndThenRests) {
    for (const std::string name : {"plain", "fancy"}) {
        const std::string model =
            R"(<Model><Bone name="body"/><Clip name="run" length="1"/><Clip name="idle" length="1"/></Model>)";
        const std::string parts = R"(<svg viewBox="0 0 9 9"><g id="body"><circle cx="4" cy="4" r="3"/></g></svg>)";
        ASSERT_TRUE(Engine::WriteFileAtomically(DataDir() / "models" / (name + ".xml"), model));
        ASSERT_TRUE(Engine::WriteFileAtomically(DataDir() / "models" / (name + ".svg"), parts));
    }
    // Names and models pair up by place: party is fancy and base is plain. The skeleton starts as
    // fancy, so a plain sprite proves the change to base.
    const Ref<Skeleton> skeleton =
        ShowXml(
            R"(<Skeleton model="fancy"><Skins names="party base" models="fancy plain"/><SkeletonAnimTest/></Skeleton>)")
            ->Get<Skeleton>();
    Wait(2.8f);
    EXPECT_EQ(skeleton->ClipName(1), "run");
    EXPECT_EQ(skeleton->CurrentPose().parts.at(0).sprite, Engine::LoadModel("plain")->slots.at(0).sprite);
    // Both models hold the same drawing; were their sprites equal, the line above would prove
    // nothing.
    EXPECT_NE(skeleton->CurrentPose().parts.at(0).sprite, Engine::LoadModel("fancy")->slots.at(0).sprite);
    // The clip must change between 2.8 and 3.1 seconds, when a run of 1 second has had time for
    // three rounds.
    Wait(0.3f);
    EXPECT_EQ(skeleton->ClipName(1), "idle");
}

TEST_F(EffectScripts, TheBouncingImageReturnsWhenHiddenInMidFall) {
    const Ref<Node> node = ShowXml(R"(<Node><TestAnimYY/><Image id="mImg" pos="0 30"/></Node>)");
    const Ref<Node> image = node->Child(0);
    Wait(1.3f);
    EXPECT_LT(image->LocalPosition().y, 30);
    node->SetActive(false);
    Wait(1);
    // Hiding puts the image back at 30, and the next fall goes from there: 30 - 100 = -70.
    EXPECT_EQ(image->LocalPosition().y, 30);
    node->SetActive(true);
    Wait(2.2f);
    EXPECT_EQ(image->LocalPosition().y, -70);
}

TEST_F(EffectScripts, EightCoinsFlyAndGoBackAndAHopEndsWhereItBegan) {
    AddLayout("PoolGo/Coin", "<Image/>");
    const Ref<Node> parent = ShowXml(R"(<Node pos="0 40" scale="2"/>)");
    AnimationEffect::AnimationGetCoinTwo("Coin", *parent, Vec3(0), 100);
    Wait(1);
    EXPECT_EQ(parent->ChildCount(), 8);
    Wait(1.3f);
    EXPECT_EQ(parent->ChildCount(), 0);

    AnimationEffect::AnimationLevelUp(*parent);
    Wait(0.15f);
    EXPECT_GT(parent->LocalScale().x, 2.5);
    Wait(0.3f);
    // The node starts at scale 2, so a hop that always ended at scale 1 would fail here.
    EXPECT_EQ(parent->LocalScale(), Vec3(2));
    EXPECT_EQ(parent->LocalPosition().y, 40);
}

}  // namespace
