/*
 * Loads sprites by composed paths and draws each one to prove that it exists and is not blank. One
 * test builds the paths from a table of prefixes and counts, the other from the size of an atlas,
 * and both hand every path to ExpectPicture.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/art/sprite.h"

namespace {

void ExpectPicture(const std::string& path) {
    constexpr int KEdge = 16;
    const Engine::SpritePtr sprite = Engine::LoadSprite(path);
    // A fatal failure leaves only this helper, so the caller's loop goes on and one run names
    // every sprite that fails.
    ASSERT_TRUE(sprite) << path;
    const Engine::Bitmap bitmap = sprite->Rasterise(KEdge, KEdge);
    EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](uint8_t byte) { return byte != 0; })) << path << " is blank";
}

// The game puts these names together from a prefix and a number, so no layout or table row vouches for them.
TEST(Sprites, NumberedFamiliesHaveNoGaps) {
    struct Families {
        const char* atlas;
        std::vector<const char*> prefixes;
        // The numbers start at 0: a count of 5 after "type_0_" asks for type_0_0 to type_0_4.
        int count;
    };
    const std::vector<Families> table = {
        {"BattleUI", {"type_0_", "type_1_", "type_2_", "type_3_", "type_4_", "type_5_"}, 5},
        {"BattleUI", {"BattleHeroBg_", "BattleHeroPictureFrame_", "BattleHeroFillAmount_", "execution_"}, 5},
        {"Main", {"hero_Frame_Top_", "hero_Frame_Bottom_", "hero_Frame_Left_", "hero_Frame_Right_"}, 5},
        {"Main", {"hero_Frame_Top_New_", "hero_Frame_element_", "hero_Frame_Type_Race_", "hero_Exp_"}, 5},
        {"Main", {"hero_Bg_", "hero_Back_Bg_New_", "awaken_Bg_", "star_Bg_", "custom_icon_"}, 5},
        {"Main", {"function", "functionLight"}, 5},
        {"Main", {"energy10"}, 7},
        {"Main", {"sortType"}, 14},
        {"Main", {"sortEventSkill"}, 6},
        {"Main", {"sortCounterSkill"}, 12},
        {"Main", {"sortDefenderSkill"}, 10},
        {"Main", {"sortSituation", "sortEffect"}, 2},
        {"Main", {"sortTarget"}, 1},
    };
    for (const Families& families : table) {
        for (const char* prefix : families.prefixes) {
            for (int number = 0; number < families.count; ++number) {
                ExpectPicture(fmt::format("SpriteAtlas/{}/{}{}", families.atlas, prefix, number));
            }
        }
    }
}

// The picker offers as many tags as the atlas has sprites.
TEST(Sprites, TheGuildTagAtlasHoldsOnlyTags) {
    const size_t count = Engine::LoadAtlas("SpriteAtlas/GuildTag").size();
    EXPECT_GE(count, 12u);
    // The 0 belongs to the name and is no padding, so index 11 gives tag011. A sprite under
    // another name raises the count, and the last tag asked for is then not found.
    for (size_t index = 0; index < count; ++index) ExpectPicture(fmt::format("SpriteAtlas/GuildTag/tag0{}", index));
}

}  // namespace
