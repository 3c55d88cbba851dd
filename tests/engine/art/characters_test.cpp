/*
 * Loads the models and sprites by name and checks that the clips, bones and pictures looked up in
 * them are there, so a missing or renamed asset fails here.
 */
#include <gtest/gtest.h>

#include "engine/art/model.h"
#include "engine/resources/resource_files.h"

namespace Engine {
namespace {

TEST(Characters, EachHasWhatTheBattleAndTheCardsAskFor) {
    const std::string folder = "SkeletonAsset/art2d/";
    for (const auto& file : std::filesystem::directory_iterator(ResourceFiles::Find("models", folder).value())) {
        if (file.path().extension() != ".xml") continue;
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        const ModelPtr model = LoadModel(folder + name);
        // Ends the whole test, since the checks below dereference the model; the trace names the
        // one that failed.
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->FindClip("idle") && model->FindClip("attack"));
        EXPECT_TRUE(model->FindBone("body") && model->FindBone("fx3d_atk"));
        // This one is excused from the card and head pictures only, not from the clips and bones.
        if (name == "default_enemy") continue;
        EXPECT_TRUE(LoadSprite("Main/Image/heroCard/" + name + "_card"));
        EXPECT_TRUE(LoadSprite("Main/Image/heroHead/" + name + "_head"));
    }
}

TEST(Characters, TheHintShowsOneMarkForEachBallType) {
    const ModelPtr trail = LoadModel("SkeletonAsset/hint/trail");
    ASSERT_TRUE(trail);
    for (size_t type = 0; type < 6; ++type) {
        // Clip a_3 must show the sprite of slot 3 alone, so the slots keep the order of the clips'
        // numbers.
        const TrackState track{trail->FindClip("a_" + std::to_string(type)), 0.5f};
        const Pose pose = trail->PoseAt({&track, 1});
        ASSERT_EQ(pose.parts.size(), 1u);
        EXPECT_EQ(pose.parts[0].sprite, trail->slots.at(type).sprite);
    }
}

}  // namespace
}  // namespace Engine
