/*
 * Checks that a settings file with broken lines still gives its good ones, and that a change is
 * written at once.
 */
#include "engine/world_fixture.h"

namespace Engine {
namespace {

using StoredSettings = WorldTest;

TEST_F(StoredSettings, AreOnDiskAtOnceAndSurviveABrokenLine) {
    ASSERT_TRUE(WriteFileAtomically(mFolder / "settings.ini", "Kept=7\n\xff garbage\nHuge=99999999999\nCut="));
    EXPECT_EQ(Settings::GetInt("Kept"), 7);
    EXPECT_FALSE(Settings::Has("Huge"));
    const std::string file = (mFolder / "settings.ini").string();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(file + ":2: not a setting", file + ":3: not a setting",
                                                   file + ":4: not a setting"));
    Settings::SetInt("Added", -1);
    EXPECT_EQ(ReadFile(mFolder / "settings.ini"), "Added=-1\nKept=7\n");
}

}  // namespace
}  // namespace Engine
