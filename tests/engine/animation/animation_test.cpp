/*
 * Plays tweens, clips, particles and skeletons for a counted number of steps and checks what the
 * nodes show then. A layout is written as text, instantiated and moved on by Step, where 30 steps
 * make one second. Times in the layouts are in seconds, so the expected values follow from the
 * step counts.
 */
#include "engine/world_fixture.h"

#include <map>

namespace Engine {
namespace {

using Animation = WorldTest;

TEST_F(Animation, AnAuthoredTweenPlaysAtEachShowingWithoutDrifting) {
    WriteLayout("Bob", R"(<Node pos="0 100"><TweenAnimation property="y" values="0 30" ease="linear"/></Node>)");
    const Ref<Node> node = Instantiate("Bob");
    Step(10);
    // Ten of the tween's 30 steps add a third of 30 to the authored 100.
    EXPECT_NEAR(node->LocalPosition().y, 110, 0.01);
    node->SetActive(false);
    node->SetActive(true);
    // Shown again, the tween starts from 100, not from the 110 where it was hidden; adding to the
    // current place would drift at each showing.
    EXPECT_NEAR(node->LocalPosition().y, 100, 0.01);
    Step(40);
    EXPECT_NEAR(node->LocalPosition().y, 130, 0.01);
}

TEST_F(Animation, AnAnimatorChangesClipsByItsParameters) {
    WriteLayout("Card", R"(<Node><Animator start="idle" transitions="idle flip isStart; flip rest end"/>
        <Node name="face" active="false"><Keys clip="flip" property="active" times="0 0.5 1" values="0 1 1"/></Node></Node>)");
    const Ref<Animator> animator = Instantiate("Card")->Get<Animator>();
    const Ref<Node> face = animator->GetNode().Find("face");
    int events = 0;
    animator->AddEvent("flip", 0.25f, [&] { ++events; });
    Step(40);
    animator->SetBool("isStart", true);
    // Ten steps are 0.33 s into the flip: past the event at 0.25, but before the key at 0.5 that
    // shows the face.
    Step(10);
    EXPECT_FALSE(face->IsActive());
    // At 35 steps the clip of 1 s has ended and led on to rest, which has no keys for the face and
    // so leaves it shown.
    Step(25);
    EXPECT_TRUE(face->IsActive());
    EXPECT_EQ(animator->CurrentClip(), "rest");
    EXPECT_EQ(events, 1);
}

TEST_F(Animation, ParticlesLiveOutTheirLifeOnceEmissionIsOff) {
    WriteLayout("Sparks", R"(<Particles sprite="Fx/spark" burst="5" rate="30" life="1"/>)");
    const Ref<Particles> sparks = Instantiate("Sparks")->Get<Particles>();
    Step(10);
    // The burst of 5 and ten steps at 30 a second make 15.
    EXPECT_NEAR(sparks->Count(), 15, 1);
    sparks->SetEmitting(false);
    Step(15);
    EXPECT_NEAR(sparks->Count(), 15, 1);
    // The last particles were born at step 10 and live 30 steps. At step 25 all are still there,
    // and at step 41 none is left.
    Step(16);
    EXPECT_EQ(sparks->Count(), 0);
}

// Notes the pictures that a graphic draws, and the size at which it lays each out.
class PaintRecorder final : public Painter {
public:
    void DrawQuads(const Paint& paint, std::span<const Vertex> /*corners*/) override {
        // Keyed by name, so a picture drawn twice counts once, with its latest size.
        sizes[paint.sprite->Name()] = paint.size;
    }
    void DrawWorldQuads(const Paint& paint, std::span<const Vertex> corners) override { DrawQuads(paint, corners); }
    void DrawGlyph(const Glyph& /*glyph*/) override {}

    std::map<std::string, Vec2> sizes;
};

TEST_F(Animation, ASkeletonHasAllItsArtDrawnForReadinessAsItsClipsShowIt) {
    // Each of its clips shows one of six marks, which all lie hidden at rest.
    WriteLayout("Trail", R"(<Skeleton model="SkeletonAsset/hint/trail" scale="1.5"/>)");
    const Ref<Skeleton> trail = Instantiate("Trail")->Get<Skeleton>();
    PaintRecorder atRest;
    trail->Draw(atRest);
    EXPECT_THAT(atRest.sizes, testing::IsEmpty());
    PaintRecorder all;
    trail->DrawAllArt(all);
    EXPECT_THAT(all.sizes, testing::SizeIs(6));

    ASSERT_TRUE(trail->Play(0, "a_1", true));
    Step(10);
    PaintRecorder playing;
    trail->Draw(playing);
    ASSERT_THAT(playing.sizes, testing::SizeIs(1));
    // The size must match too, because art made ready at another size would not be the picture
    // that the clip needs.
    EXPECT_EQ(playing.sizes.begin()->second, all.sizes.at(playing.sizes.begin()->first));
}

TEST_F(Animation, ASkeletonReportsTheEndOfAClipOnce) {
    const Ref<Skeleton> skeleton = Instantiate("SkeletonAsset/art2d/default_enemy")->Get<Skeleton>();
    EXPECT_EQ(skeleton->ClipName(0), "idle");
    int completions = 0;
    skeleton->mOnComplete.Add(this, [&] { ++completions; });
    // An unknown clip is refused and must not count as a completion.
    EXPECT_FALSE(skeleton->Play(0, "dance", false));
    ASSERT_TRUE(skeleton->Play(0, "attack", false));
    Step(200);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, ABoneFollowerKeepsToItsBoneWhileTheClipPlays) {
    WriteLayout("Flyer", R"(<Skeleton model="SkeletonAsset/art2d/default_enemy" clip="idle"><Node name="mark">
        <BoneFollower bone="body"/></Node></Skeleton>)");
    const Ref<Skeleton> flyer = Instantiate("Flyer")->Get<Skeleton>();
    const Ref<Node> mark = flyer->GetNode().Find("mark");
    std::vector<Vec2> places;
    for (int step = 0; step < 4; ++step) {
        Step(3);
        const Vec2 bone = flyer->BonePosition("body");
        // Exact equality holds only if the follower moves after the skeleton has posed in the same
        // step; the other way round it would trail by one step.
        EXPECT_EQ(Vec2(mark->LocalPosition()), bone);
        places.push_back(bone);
    }
    EXPECT_NE(places[0], places[1]);
    EXPECT_NE(places[1], places[2]);

    // Another model poses at once, though the clips' times are the same.
    const Pose before = flyer->CurrentPose();
    flyer->SetModel(LoadModel("SkeletonAsset/hint/trail"));
    EXPECT_NE(flyer->CurrentPose().bones.size(), before.bones.size());
}

}  // namespace
}  // namespace Engine
