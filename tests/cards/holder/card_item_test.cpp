/*
 * Fills a CardItem over a small hand-made node tree with a hero from the tables, and checks that
 * its texts, sprites, stars and hidden parts are those of a first-level card.
 */
#include "cards/holder/card_item.h"

#include "data/cfg_mgr.h"
#include "data/x_game_config.h"
#include "fixtures/ui_test.h"
#include "player/xrole.h"
#include "support/server/veteran.h"

namespace {

using PlainCard = Testing::UiTest;

TEST_F(PlainCard, ShowsAHeroThatIsNotOwnedAtItsFirstLevel) {
    constexpr int32_t KBrann = 1153;  // Three of six stars.
    CfgMgr::SupplyTranslator();
    XRole::instance()->SetRoleInfo(Support::VeteranRecord());
    const Ref<Node> card = ShowXml(R"(<Node>
        <Repeat values="icon element heroBg lift right up down PWR"><Image name="$i"/></Repeat>
        <Repeat values="name level attack recovery health"><Text name="$i"/></Repeat>
        <Image name="typeBg"><Text name="type"/></Image>
        <Node name="attribute"><Node name="lv1"><Image name="slider"/></Node></Node>
        <Node name="badge"><Text name="awaken"/></Node>
        <Node name="sockets"><Repeat count="7"><Image/></Repeat></Node>
        <Node name="stars"><Repeat count="7"><Image/></Repeat></Node></Node>)");
    const auto label = [&](std::string_view path) { return card->Find(path)->Get<Text>(); };
    // The view names only some of its nodes. Fields such as mRaceBg, mStarBGImage and mPWR stay
    // empty here, and SetCardItemByCardID has to fill them before the checks below can read them.
    CardItem view{.mCardIcon = card->Find("icon")->Get<Image>(),
                  .mElementType = card->Find("element")->Get<Image>(),
                  .mStar = card->Find("stars")->Children(),
                  .mStarBG = card->Find("sockets")->Children(),
                  .mAwakenLevel = label("badge/awaken"),
                  .mName = label("name"),
                  .mLevel = label("level"),
                  .mAttackLabel = label("attack"),
                  .mRecoveryLabel = label("recovery"),
                  .mHPLabel = label("health")};

    // Card id 0 means no card: the call returns with mRace still unset. The same view is then used
    // for a real hero, so the first call must leave it usable.
    XGameConfig::SetCardItemByCardID(0, view);
    EXPECT_FALSE(view.mRace);
    XGameConfig::SetCardItemByCardID(KBrann, view);
    EXPECT_THAT(view.mName->GetText(), testing::MatchesRegex("<color=#.*>Brann.*</color>"));
    EXPECT_THAT(view.mLevel->GetText(), testing::StartsWith("LV 1 / "));
    EXPECT_TRUE(view.mCardIcon->GetSprite() && view.mRaceBg->GetSprite() && view.mStarBGImage.at(0)->GetSprite());
    // Both rows have seven nodes, more than this hero needs. Three stars are lit over six sockets,
    // and the nodes left over must be switched off.
    EXPECT_EQ(card->Find("stars")->ActiveChildren().size(), 3u);
    EXPECT_EQ(card->Find("sockets")->ActiveChildren().size(), 6u);
    EXPECT_FALSE(view.mPWR->IsActive() || card->Find("badge")->IsActive());
}

}  // namespace
