/*
 * Tests the base class of a list line by itself, with a small subclass and cards built by hand in
 * place of a whole screen. Each of the three columns holds a hero card and an alternate card at
 * the same spot, and binding a line shows at most one of the two. ScrollCellIndex leads to the
 * subclass's _Do_ScrollCellIndex, which hands the items back to the base through RebindGrid; the
 * base then calls the other overrides, whose notes the tests compare.
 */
#include "screens/common/item_line.h"

#include <gmock/gmock.h>

#include "support/driver/driver.h"
#include "ui/widgets/newbie_rect.h"

namespace {

using testing::ElementsAre;

constexpr int32_t KTansy = 1011;
constexpr int32_t KMorel = 1021;
constexpr int32_t KFireVial = 300070;

// A feed line that notes what it is asked. The guide points at Morel.
class FeedLine final : public XItemLine_Base {
public:
    FeedLine() : XItemLine_Base(TType::EPowerUpHero) {}

    ItemList mItems;
    std::vector<int> mBound;
    std::vector<int32_t> mMarked;
    std::vector<int32_t> mTapped;

private:
    void _Do_ScrollCellIndex(int index) override {
        // Noted before binding, so that mBound holds the bindings that were really carried out and
        // not the requests.
        mBound.push_back(index);
        RebindGrid(index, mItems);
    }
    void ShowMarks(XItem& card) override { mMarked.push_back(card.mId); }
    void OnCardClick(XItem& card) override { mTapped.push_back(card.mId); }
    bool IsGuideCard(const Msg::Item& item) const override { return item.static_id() == KMorel; }
};

class ItemLineTest : public testing::Test {
protected:
    ItemLineTest() {
        const Ref<Node> root = Node::Create("line", mDriver.Show("Shared/List"));
        mLine = root->Add<FeedLine>();
        // Both lists get their card for a column in the same pass, so equal indices mean the same
        // column.
        for (const float x : {-346.0f, 0.0f, 346.0f}) {
            mLine->mListHeroGridSingle.push_back(MakeCard("Cards/Hero", *root, x));
            mLine->mListXItemTwo.push_back(MakeCard("Cards/Loot", *root, x));
        }
    }

    static Ref<XItem> MakeCard(const char* layout, Node& parent, float x) {
        const Ref<Node> node = Engine::Instantiate(layout, &parent);
        node->SetLocalPosition(x, 0);
        node->SetLocalScale(0.44f);
        node->Get<XItem>()->mPrompt = Node::Create("prompt", node);
        return node->Get<XItem>();
    }

    // The items get the ids 1, 2, ...
    void Offer(std::initializer_list<int32_t> staticIds) {
        for (const int32_t staticId : staticIds) {
            const ItemPtr item = mLine->mItems.emplace_back(std::make_shared<Msg::Item>());
            // The size is read after the item was added, so the first id is 1 and 0 stays free to
            // mean a hidden card in IdsOn.
            item->set_id(static_cast<int32_t>(mLine->mItems.size()));
            item->set_static_id(staticId);
            item->set_powerup_level(1);
        }
    }

    // The id on each card; 0 for one that is not shown.
    static std::vector<int32_t> IdsOn(const std::vector<Ref<XItem>>& cards) {
        std::vector<int32_t> ids;
        ids.reserve(cards.size());
        for (const Ref<XItem>& card : cards) ids.push_back(card->IsShown() ? card->mId : 0);
        return ids;
    }

    // Declared before mLine, so the driver exists when the constructor builds the line and is
    // destroyed after it.
    Testing::Driver mDriver;
    Ref<FeedLine> mLine;
};

TEST_F(ItemLineTest, ExperienceItemsShowOnTheAlternateCardAndReachTheSameHost) {
    Offer({KTansy, KFireVial, KTansy, KTansy});
    mLine->ScrollCellIndex(0);
    EXPECT_THAT(IdsOn(mLine->mListHeroGridSingle), ElementsAre(1, 0, 3));
    EXPECT_THAT(IdsOn(mLine->mListXItemTwo), ElementsAre(0, 2, 0));
    EXPECT_THAT(mLine->mMarked, ElementsAre(1, 2, 3));

    // The second card in view is the alternate one, and its tap must reach OnCardClick just as the
    // hero card's does.
    mDriver.Click("XItem#2");
    mDriver.Click("XItem#3");
    EXPECT_THAT(mLine->mTapped, ElementsAre(2, 3));

    mLine->ScrollCellIndex(1);
    EXPECT_THAT(IdsOn(mLine->mListHeroGridSingle), ElementsAre(4, 0, 0));
    EXPECT_THAT(IdsOn(mLine->mListXItemTwo), ElementsAre(0, 0, 0));
}

TEST_F(ItemLineTest, AReusedLineDropsTheGuidesFrame) {
    Offer({KTansy, KMorel, KTansy, KTansy, KTansy});
    const auto frames = [&] {
        // A frame has to pass before counting, so that a frame just added or removed is accounted
        // for.
        mDriver.Frame();
        return mLine->GetNode().GetAllInChildren<NewbieRect>().size();
    };
    mLine->ScrollCellIndex(0);
    EXPECT_EQ(frames(), 1);
    mLine->ScrollCellIndex(1);
    EXPECT_EQ(frames(), 0);
}

TEST_F(ItemLineTest, ADeferredLineBindsOnlyTheLastOfABurstOfRequests) {
    mLine->mIsDelayScrollCellIndex = true;
    for (const int index : {4, 9, 12}) {
        mLine->ScrollCellIndex(index);
        // The requests come in different frames, so dropping repeats within one frame would not be
        // enough.
        mDriver.Frame();
    }
    mDriver.Wait(1);
    EXPECT_THAT(mLine->mBound, ElementsAre(12));
}

}  // namespace
