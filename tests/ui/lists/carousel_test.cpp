/*
 * Moves a carousel of six pages by pointer and by code, and reads the result from page positions
 * and from a log. Pages write their number and the event to one shared log, which TakeLog hands
 * over and empties, so a test takes it before the step it wants to watch. InitPages needs a
 * carousel, which ShowCarousel makes or, in the last test, a list.
 */
#include "ui/lists/carousel.h"

#include "fixtures/ui_test.h"
#include "ui/lists/drag_splitter.h"
#include "ui/lists/recycling_list.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

class LoggedPage : public Carousel::CarouselItem {
public:
    static inline PerRun<std::vector<std::string>> sLog;

    bool HasContent() const { return mShowContent; }
    void OnScrollClick() override { Note("click"); }
    void OnScrollPitch() override { Note("pitch"); }
    void OnNowItemChanged(Carousel::Carousel& carousel, int nowItemID, bool pageChanged) override {
        CarouselItem::OnNowItemChanged(carousel, nowItemID, pageChanged);
        // Pages other than the current one may be told too, so a page writes a line just for
        // itself.
        if (nowItemID == ItemID) Note(pageChanged ? "changed" : "stays");
    }

private:
    void Note(const std::string& what) const { sLog->push_back(std::to_string(ItemID) + " " + what); }
};

// The content of a page inside a list.
class SplittingContent : public Component, public IDragHandler {
    void OnBeginDrag(const PointerEvent& event) override {
        // The content takes the pointer events that its carousel would get, so the splitter needs
        // both possible receivers, found anew as each drag begins.
        mDrags.Begin(event, GetNode().GetInParents<RecyclingList>(), GetNode().GetInParents<Carousel::Carousel>());
    }
    void OnDrag(const PointerEvent& event) override { mDrags.Move(event); }
    void OnEndDrag(const PointerEvent& event) override { mDrags.End(event); }

    DragSplitter mDrags;
};

class CarouselTest : public Testing::UiTest {
protected:
    void ShowCarousel(const std::string& attributes, int defaultID = 0) {
        // A page of 480 and a margin of 20 put neighbours 500 apart, the step behind the positions
        // below.
        mCarousel = ShowXml(R"(<Carousel size="1080 600" ScrollSize="480 600" Margin="20 0" )" + attributes + "/>")
                        ->Get<Carousel::Carousel>();
        InitPages(defaultID);
    }
    void InitPages(int defaultID) {
        mPages.clear();
        for (int page = 0; page < 6; ++page)
            mPages.push_back(Node::Create("page", mCarousel->Content)->Add<LoggedPage>());
        mCarousel->Init(defaultID, mPages);
    }
    float X(int page) const { return mPages[page]->GetNode().AnchoredPosition().x; }
    static std::vector<std::string> TakeLog() { return std::exchange(*LoggedPage::sLog, {}); }

    Ref<Carousel::Carousel> mCarousel;
    std::vector<Ref<LoggedPage>> mPages;
};

TEST_F(CarouselTest, InitJumpsToAClampedPageAlsoWhileInactive) {
    ShowCarousel("", -2);
    EXPECT_THAT(TakeLog(), ElementsAre("0 pitch", "0 changed"));
    // Content reaches two pages from the current one: page 2 has it here, and page 3 has it once
    // page 1 is current.
    EXPECT_TRUE(mPages[2]->HasContent());
    EXPECT_FALSE(mPages[3]->HasContent());

    const Ref<LoggedPage> oldPage = mPages[0];
    mCarousel->SetActive(false);
    // 9 is clamped to page 5, so page 4 stands one step to the left, and the pages of the first
    // Init are gone.
    InitPages(9);
    EXPECT_THAT(TakeLog(), ElementsAre("5 pitch", "5 changed"));
    EXPECT_EQ(X(4), -500);
    EXPECT_FALSE(oldPage);
}

TEST_F(CarouselTest, FollowsThePointerScalesAndSnapsToTheNearestPage) {
    ShowCarousel(R"(PicthScale="0.2")");
    TakeLog();
    Press({700, 960});
    MoveTo({400, 900});
    EXPECT_NEAR(X(0), -68, 0.01);
    // The extra scale fades evenly over one step of 500: at 68 from the middle it is 0.2 * (1 -
    // 0.136) = 0.1728.
    EXPECT_NEAR(mPages[0]->GetNode().LocalScale().x, 1 + 0.2 * (1 - 68 / 500.0), 0.001);
    MoveTo({200, 900}, 0.3f);
    EXPECT_THAT(TakeLog(), ElementsAre("1 changed"));

    Wait(0.1f);
    Release();
    Wait(0.45f);
    EXPECT_NEAR(X(1), 0, 0.01);
    EXPECT_FLOAT_EQ(mPages[1]->GetNode().LocalScale().x, 1.2f);
    EXPECT_THAT(TakeLog(), ElementsAre("1 stays"));
    EXPECT_TRUE(mPages[3]->HasContent());
}

TEST_F(CarouselTest, AFlickGlidesOnToTheNextPageWhereASlowDragDoesNot) {
    ShowCarousel("");
    // Both drags go 140 left, less than half a step, so it takes the speed at release to bring
    // page 1. The first ends on page 0, where the second begins.
    for (const auto& [restSeconds, page] : {std::pair(0.2f, 0), {0.0f, 1}}) {
        Drag({700, 960}, {560, 960}, 0.1f, restSeconds);
        Wait(1);
        EXPECT_EQ(mCarousel->NowItemID, page);
        EXPECT_NEAR(X(page), 0, 0.01);
    }
}

TEST_F(CarouselTest, ATapClicksAPageAndATinyDragAlsoMovesToIt) {
    ShowCarousel("");
    TakeLog();
    // Page 1 lies 500 right of the middle and covers 800 to 1280 across, so x 1000 hits it.
    Tap(Vec2(1000, 960));
    Wait(1);
    EXPECT_THAT(TakeLog(), ElementsAre("1 click"));

    // 12 units are few enough for a click and yet enough for a drag, so both happen.
    Drag({1000, 960}, {1000, 972}, 0);
    Wait(1);
    EXPECT_THAT(TakeLog(), ElementsAre("1 click", "1 pitch", "1 changed"));
}

TEST_F(CarouselTest, AMoveOvershootsAndSurvivesBeingCutShort) {
    ShowCarousel(R"(mEaseOutParam="1.7")");
    mCarousel->MoveToItemID(1);
    Wait(0.2f);
    // Page 1 came from 500, so a negative place means that it ran past the middle. Page 2 is then
    // asked for in mid move.
    EXPECT_LT(X(1), -20);
    for (const int page : {2, 3}) {
        mCarousel->MoveToItemID(page);
        Wait(1);
        EXPECT_NEAR(X(page), 0, 0.01);
    }
    mCarousel->MoveToItemID(0);
    Wait(0.1f);
    // Going inactive ends the move at once, with the current page in its place.
    mCarousel->SetActive(false);
    EXPECT_NEAR(X(mCarousel->NowItemID), 0, 0.01);
}

TEST_F(CarouselTest, SharesDragsWithTheListThatItLiesIn) {
    AddLayout("Test/CarouselLine", R"(<Carousel size="1080 700"><FixedLine/></Carousel>)");
    const auto list =
        ShowXml(R"(<VerticalRecyclingList anchor="fill" prefabName="Test/CarouselLine" totalCount="20"/>)")
            ->Get<RecyclingList>();
    list->RefillCells();
    mCarousel = list->Content().Child(0)->Get<Carousel::Carousel>();
    InitPages(0);
    for (const Ref<LoggedPage>& page : mPages) {
        const Ref<Node> content = Node::Create("content", &page->GetNode());
        content->SetSize({1080, 700});
        content->Add<TapArea>();
        content->Add<SplittingContent>();
    }

    Drag({900, 400}, {200, 300}, 0.5f);
    Wait(1);
    EXPECT_EQ(mCarousel->NowItemID, 1);
    EXPECT_EQ(list->VerticalNormalizedPosition(), 0);

    // This drag pools the line that forwards it, and the list must still follow to the end.
    TakeLog();
    Drag({500, 690}, {900, -2000}, 1, 1);
    EXPECT_EQ(list->ItemTypeStart(), 3);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
