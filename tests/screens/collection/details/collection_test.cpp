/*
 * Opens the collection for the player's own record and for another player's, and the card windows
 * that lead on from it. The records of other players are built here and handed to the window
 * directly, without a server. The card tests then tap, drag and close, and check which side and
 * which hero are shown. A turn takes time, so TapAndWait lets it finish; a plain Tap is used where
 * the turn is to be interrupted.
 */
#include "data/item_dynamic_data.h"
#include "screens/collection/card_view/xhero_details_evolve.h"
#include "screens/collection/hero_details/hero_details.h"
#include "screens/collection/relic_details/xrelic_details.h"
#include "screens/collection/viewer/xcollection.h"
#include "screens/common/pooled_page.h"
#include "screens/main/teams/teams_fixture.h"
#include "ui/windows/ui_manager.h"

namespace {

class CollectionTest : public TeamsTest {
protected:
    // Three heroes in the slots 0, 2 and 4, from the weakest to the strongest, and one relic.
    static RoleInfoPtr Stranger() {
        const RoleInfoPtr record = std::make_shared<Msg::RoleInfo>();
        record->set_name("<b>Ada");
        record->set_level(20);
        Msg::Formation& team = *record->mutable_extend_info()->add_formations();
        // A row of 0 adds no card and puts id 0 into the team, which leaves that slot empty.
        // Otherwise AddCard puts the card into the record, and the team refers to it by its id.
        for (const int32_t row : {1011, 0, 1023, 0, 1155})
            team.add_hero_ids(row ? Support::AddCard(*record, row).id() : 0);
        team.add_gear_ids(Support::AddCard(*record, 2021).id());
        return record;
    }

    void OpenCollection(const RoleInfoPtr& other) {
        // A null record stands for the player's own collection: the flag is then true, and the
        // role's record is passed in its place.
        Windowing::ShowForm<XCollection>()->Refresh(!other, other ? other : Role().RoleInfo());
        Frame();
    }

    static std::string PowerOf(const ItemPtr& hero) { return TeamRecord::PowerLine(XRole::GetDynamicData(hero)->mPwr); }
    std::string ShownPower() const { return Find<Text>("XheroDetailsEvolve/mPwr")->GetText(); }
    bool SeesBack() const { return Sees("Leader Skill"); }

    void TapAndWait(Vec2 point) {
        Tap(point);
        Wait(0.6f);
    }

    static constexpr Vec2 KOnCard{540, 960};
    // Lies left of the card. A tap here turns the card in the same way as one on it.
    static constexpr Vec2 KBesideCard{105, 960};
};

TEST_F(CollectionTest, AnotherPlayersCardsAreShownAndNoneOfTheOwn) {
    StartVeteran();
    OpenCollection(Stranger());
    EXPECT_EQ(Count("XCollection/XItem"), 3);
    EXPECT_EQ(TextOf("XCollection/mHeroName#1"), "Brann the Bold");
    // Looking at another player's cards must not leave that player's record behind in the role.
    EXPECT_EQ(Role().OtherRoleInfo(), nullptr);

    Click("mBtnRelics");
    EXPECT_EQ(Count("XCollection/XItem"), 1);
    // The name holds a tag, which has to be shown as written and not taken as markup.
    EXPECT_TRUE(Sees("<b>Ada does not own any scroll"));
    Click("XCollection/XItem");
    EXPECT_TRUE(Sees("XRelicDetails/Oakheart Shield"));
    EXPECT_FALSE(Sees("mForge") || Sees("POWER UP"));
    Click("back");
    EXPECT_TRUE(Sees("XCollection/Oakheart Shield"));

    Click("back");
    OpenCollection(std::make_shared<Msg::RoleInfo>());
    EXPECT_TRUE(Sees("*does not own any heroes"));
    EXPECT_FALSE(Sees("XCollection/XItem"));
}

TEST_F(CollectionTest, TheOwnCollectionIsTheHubsAndHasTheForge) {
    StartVeteran();
    OpenCollection(nullptr);
    // Queries count from 1 and the list from 0, so XItem#2 is the card at index 1.
    EXPECT_EQ(Find<XItem>("XCollection/XItem#2")->mItem, Cards(Msg::EHero)[1]);
    Click("mBtnRelics");
    Click("XCollection/XItem#2");
    // Read before crafting, which moves the relic to the next row while its id stays the same. The
    // id is how it is found again afterwards.
    const int32_t row = XRelicDetails::sXRelicDetails->mItem->static_id();
    const int32_t id = XRelicDetails::sXRelicDetails->mItem->id();
    EXPECT_FALSE(Sees("POWER UP"));
    Click("mBtnCraft");
    UntilIdle();
    EXPECT_EQ(Role().GetItem(Msg::EGear, id)->static_id(), row + 1);
    ScrollTo("XCollection/XItemLine_Scrolls/XItem");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(CollectionTest, TheCardInTheCentreFlipsOnceATap) {
    StartVeteran();
    OpenCollection(Stranger());
    const ItemList heroes = XCollection::sXCollection->Heroes();
    Click("XCollection/XItem#2");
    EXPECT_EQ(ShownPower(), PowerOf(heroes[1]));
    EXPECT_FALSE(SeesBack() || Sees("XheroDetailsEvolve/dots"));

    // Two taps at each point: the first shows the back and the second the front, so a tap that
    // turned the card twice would fail at once.
    for (const Vec2 point : {KOnCard, KBesideCard}) {
        TapAndWait(point);
        EXPECT_TRUE(SeesBack());
        TapAndWait(point);
        EXPECT_FALSE(SeesBack());
    }

    // On the skill texts, a drag up scrolls them and one sideways turns the page.
    TapAndWait(KOnCard);
    const Vec2 text = PointOf("Leader Skill");
    // Goes as far sideways as up, and still has to count as scrolling: the hero stays the same and
    // the back stays up.
    Drag(text, text + Vec2{-300, -300});
    Wait(1);
    EXPECT_EQ(ShownPower(), PowerOf(heroes[1]));
    EXPECT_TRUE(SeesBack());
    Drag(text + Vec2{300, 0}, text - Vec2{300, 0}, 0.5f, 0.1f);
    Wait(1);
    EXPECT_EQ(ShownPower(), PowerOf(heroes[2]));

    Click("back");
    Click("XCollection/XItem#2");
    EXPECT_FALSE(SeesBack());
}

TEST_F(CollectionTest, ASingleCardOpensFrontUpEvenIfClosedInMidTurn) {
    StartVeteran();
    const auto open = [&] {
        Windowing::ShowForm<XheroDetailsEvolve>()->Refresh(Cards(Msg::EHero)[0], TPosition::EEvolve);
        Frame();
    };
    open();
    TapAndWait(KOnCard);
    EXPECT_TRUE(SeesBack());
    Click("back");

    open();
    EXPECT_FALSE(SeesBack());
    // Not followed by a wait, so that the window closes while the card is still turning. After it
    // opens again, the wait of a second would let a turn that was still going show itself.
    Tap(KOnCard);
    XheroDetailsEvolve::sXheroDetailsEvolve->EventClose();
    open();
    Wait(1);
    EXPECT_FALSE(SeesBack());
    EXPECT_EQ(Find("XheroDetailsEvolve/mRectTraHero")->LocalRotation().y, 0);
}

TEST_F(CollectionTest, CardsCanPageTheHeroDetailsToo) {
    StartWithLetters();
    TapCard('A');
    const Ref<Node> view = Show("Prefabs/UIForm/XheroDetailsEvolve");
    const Ref<Carousel::Carousel> carousel = view->GetInChildren<Carousel::Carousel>();
    // Fills the card view with five pages of the details window, with index 3 as the current one.
    // Both the window's item and its power line have to be those of hero 3.
    FillCarousel(*carousel, 5, "heroDetailsPackagePageItem", 3);
    EXPECT_EQ(HeroDetails::OpenedFrom(false)->mItem, Cards(Msg::EHero)[3]);
    EXPECT_EQ(Find<Text>("XheroDetailsPackage/mPwr")->GetText(), PowerOf(Cards(Msg::EHero)[3]));
}

}  // namespace
