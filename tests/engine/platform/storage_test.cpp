#include "engine/world_fixture.h"

namespace Engine {
namespace {

using StoredSettings = WorldTest;

TEST_F(StoredSettings, AreOnDiskAtOnceAndSurviveABrokenLine) {
    ASSERT_TRUE(WriteFileAtomically(mFolder / "settings.ini", "Kept=7\n\xff garbage\nHuge=99999999999\nCut="));
    EXPECT_EQ(Settings::GetInt("Kept"), 7);
    EXPECT_FALSE(Settings::Has("Huge"));
    Settings::SetInt("Added", -1);
    EXPECT_EQ(ReadFile(mFolder / "settings.ini"), "Added=-1\nKept=7\n");
}

}  // namespace
}  // namespace Engine
