/*
 * Shows card prefabs and checks what XItem draws on them for heroes, stacks, materials, prices and
 * relics. Each test loads a prefab through the driver, hands it an item built by hand, and reads
 * either the labels on screen or the card's own fields. Several tests refresh the same card more
 * than once, because what an earlier refresh leaves behind is part of what they check. Amounts
 * that belong to the player come from the role record, not from the item handed over.
 */
#include "cards/xitem.h"

#include <gtest/gtest.h>

#include "cards/card_painting.h"
#include "data/cfg_mgr.h"
#include "data/x_game_config.h"
#include "framework/resources/extensions.h"
#include "framework/text/format.h"
#include "player/xrole.h"
#include "support/driver/driver.h"
#include "support/server/veteran.h"

namespace {

constexpr int32_t KBrann = 1153;  // Three of six stars.
constexpr int32_t KSword = 2012;
constexpr int32_t KCrystal = 200020;
constexpr int32_t KShard = 200010;
constexpr int32_t KFeather = 300010;

class CardTest : public testing::Test {
protected:
    // A new fixture is built for each test, so the role record is set afresh and amounts changed
    // by one test do not reach the next.
    CardTest() {
        CfgMgr::SupplyTranslator();
        XRole::instance()->SetRoleInfo(Support::VeteranRecord());
    }

    Ref<XItem> Show(const std::string& name) { return mDriver.Show("Prefabs/Main/" + name)->Get<XItem>(); }

    // The item stands on its own and is not added to the player's record. Its id repeats the
    // static id.
    static ItemPtr Item(Msg::TItemType type, int32_t staticId, int32_t level = 1, int32_t count = 1) {
        auto item = std::make_shared<Msg::Item>();
        item->set_type(type);
        item->set_id(staticId);
        item->set_static_id(staticId);
        item->set_powerup_level(level);
        item->set_nums(count);
        return item;
    }

    // Counts a node only if its parents are active too, so stars under a hidden group do not
    // count.
    static int ShownOf(const std::vector<Ref<Node>>& nodes) {
        return static_cast<int>(std::ranges::count_if(nodes, &Node::IsActiveInHierarchy));
    }

    Testing::Driver mDriver;
};

TEST_F(CardTest, AHeroShowsItsStarsAndItsLevelAgainstTheCap) {
    const Ref<XItem> card = Show("item_heroes");
    const int32_t cap = XGameConfig::MaxLevelOfStaticItem(XRole::_GetStaticItem(KBrann));

    const ItemPtr hero = Item(Msg::EHero, KBrann, cap - 1);
    // Half of what the next level needs should fill half of the bar. The check allows 0.01, since
    // an odd need loses a fraction in the integer division.
    hero->set_remainexp(XRole::GetHeroOrGearNextExp(*hero) / 2);
    card->ExtractMethodRefreshHeroInfo(hero);
    EXPECT_TRUE(mDriver.Sees(Format("LV {0} / {1}", cap - 1, cap)));
    EXPECT_NEAR(card->mExpIcon->GetFill(), 0.5f, 0.01f);
    EXPECT_EQ(ShownOf(card->mListGoStars), 3);
    EXPECT_EQ(ShownOf(card->mListGoStarsBg), 6);
    EXPECT_FALSE(card->mAwakenBg->IsShown());

    // At the cap the label changes to MAX and the bar is full, although remainexp still holds the
    // half from before.
    hero->set_powerup_level(cap);
    hero->set_awaken_level(2);
    card->ExtractMethodRefreshHeroInfo(hero);
    EXPECT_TRUE(mDriver.Sees("LV MAX"));
    EXPECT_EQ(card->mExpIcon->GetFill(), 1);
    EXPECT_TRUE(mDriver.Sees("mAwakenBg/2"));
}

TEST_F(CardTest, TheLargeLayoutSwitchesThePowerOffForGood) {
    const Ref<XItem> card = Show("item_heroes");
    card->ExtractMethodRefreshHeroInfo(Item(Msg::EHero, KBrann));
    EXPECT_TRUE(mDriver.Sees("PWR *"));

    card->ExtractMethodRefreshHeroInfo(Item(Msg::EHero, KBrann), TPosition::EEvolve);
    EXPECT_TRUE(card->mHeroType->IsShown());
    EXPECT_TRUE(card->mHeroLv1->IsShown());

    // Going back to the default position hides the type again, but the power that the large layout
    // switched off does not return.
    card->ExtractMethodRefreshHeroInfo(Item(Msg::EHero, KBrann));
    EXPECT_FALSE(card->mHeroType->IsShown());
    EXPECT_FALSE(mDriver.Sees("PWR *"));
}

TEST_F(CardTest, AnItemWithoutARowLeavesNothingOfTheLastOne) {
    const Ref<XItem> card = Show("item_heroes");
    card->ExtractMethodRefreshHeroInfo(Item(Msg::EHero, KBrann));
    card->RefreshHeroCardBack();

    // This id has no row. The card showed a real hero just before, so any text, element sprite or
    // star socket that the refresh fails to clear would still be there.
    card->ExtractMethodRefreshHeroInfo(Item(Msg::EHero, 424242));
    card->RefreshHeroCardBack();
    EXPECT_EQ(card->mHeroName->GetText(), "");
    EXPECT_EQ(card->mLeaderDes->GetText(), "");
    EXPECT_EQ(card->mElementIcon->GetSprite(), nullptr);
    EXPECT_EQ(ShownOf(card->mListGoStarsBg), 0);
}

TEST_F(CardTest, TwoQuickFlipsShowTheBackAndThenTheFront) {
    const Ref<XItem> card = Show("item_heroes");
    card->ExtractMethodRefreshHeroInfo(Item(Msg::EHero, KBrann), TPosition::EEvolve);
    card->RefreshHeroCardBack();

    card->OnClick_PackRewardShow();
    mDriver.Wait(0.1f);
    EXPECT_FALSE(card->mBackBg->IsShown());
    // The second click comes while the first flip is still turning, as the back is not visible
    // yet. It must not be lost or cut the first short: the back appears by 0.2 s, and by 0.8 s the
    // front is there again with no rotation left.
    card->OnClick_PackRewardShow();
    mDriver.Wait(0.1f);
    EXPECT_TRUE(card->mBackBg->IsShown());
    mDriver.Wait(0.6f);
    EXPECT_FALSE(card->mBackBg->IsShown());
    EXPECT_EQ(card->mRectTraHero->LocalRotation(), Vec3(0));
}

TEST_F(CardTest, AStackShowsTheCountThatItIsGiven) {
    const Ref<XItem> card = Show("item_loot");
    // The stack itself holds 7. A given count of 0 falls back to that number, 3 replaces it, and
    // 999 is shown as an x.
    for (const auto& [sellNum, shown] : {std::pair{0, "7"}, {3, "3"}, {999, "x"}}) {
        card->RefreshEventStore(Item(Msg::ELoot, KFeather, 1, 7), sellNum);
        EXPECT_EQ(card->mLootNum->GetText(), shown);
    }
}

TEST_F(CardTest, AShortMaterialIsGreenWhenItCanBeCrafted) {
    const Ref<XItem> card = Show("item_catalysts");
    const auto countOf = [&](int32_t catalyst, int32_t owned) {
        // The last argument is the amount needed and the item's own count is the amount owned, so
        // the label reads owned over needed.
        card->RefreshInterfaceInfoInventoryCatalyst(Item(Msg::ECatalyst, catalyst, 1, owned), 0, true, 2);
        return card->mCatalystsNum->GetText();
    };
    const ItemRow crystal = XRole::_GetStaticItem(KCrystal);
    const ItemPtr material = XRole::instance()->GetItem(Msg::ECatalyst, crystal->material_ids(0));

    // The material in the player's record is set to exactly one crafting. One unit less, and the
    // same shortage turns from green to red.
    material->set_nums(crystal->material_nums(0));
    EXPECT_EQ(countOf(KCrystal, 2), "2/2");
    EXPECT_EQ(countOf(KCrystal, 1), "<color=Green>1/</color>2");
    material->set_nums(crystal->material_nums(0) - 1);
    EXPECT_EQ(countOf(KCrystal, 1), "<color=Red>1/</color>2");
    EXPECT_EQ(countOf(KShard, 1), "<color=Red>1/</color>2") << "it has no recipe";
}

TEST_F(CardTest, APriceIconTellsWhetherThePlayerCanPay) {
    Image& icon = *Show("item_anything")->mAnythingIcon;
    // 99 gold against a price of 100 fails by one, while 5 feathers for a price of 5 are enough,
    // so the comparison includes the exact amount. A price of 0 can be paid with any balance.
    XRole::instance()->SetItemNum(Msg::EGold, 0, 99);
    XRole::instance()->GetItem(Msg::ELoot, KFeather)->set_nums(5);

    EXPECT_FALSE(General::RefreshCoinIcon(Msg::EGold, 0, icon, 100));
    EXPECT_TRUE(General::RefreshCoinIcon(Msg::ELoot, KFeather, icon, 5));
    EXPECT_FALSE(General::RefreshCoinIcon(Msg::EPVE_Energy, 0, icon, 1));
    EXPECT_TRUE(General::RefreshCoinIcon(Msg::EChest, 0, icon, 0));
    EXPECT_EQ(icon.GetSprite()->Name(), "energy100");
}

TEST_F(CardTest, OnlyALineTypeWithAFaceIsPainted) {
    const Ref<XItem> card = Show("item_relics");
    // With the line type that the prefab starts with, the refresh paints nothing and mId stays at
    // KNoItem. Once the type is ESellRelics, an equal item is painted.
    card->RefreshInterfaceInfo(Item(Msg::EGear, KSword));
    EXPECT_EQ(card->mId, XItem::KNoItem);

    card->mLineType = TLineType::ESellRelics;
    card->RefreshInterfaceInfo(Item(Msg::EGear, KSword));
    EXPECT_EQ(card->mId, KSword);
    EXPECT_EQ(ShownOf(card->mListGoStarRelics), 2);
}

}  // namespace
