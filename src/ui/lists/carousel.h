#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "ui/lists/carousel_item.h"

namespace Carousel {

enum class FSlideType { Horizontal, Vertical };

// What a carousel keeps for each page.
struct FScollObject {
    Ref<Node> rectTransform;
    int countID = 0;
    // Where it will rest once the running move ends, and where that move found it.
    Vec2 postion{0};
    Vec2 lastpostion{0};
    // Empty for a plain child.
    Ref<CarouselItem> item;
};

// A row or column of pages, of which the current one lies in the centre. After a swipe they glide on briefly and snap
// to the nearest. The carousel owns its pages from Init until Clear.
//
//     <Carousel id="mCarousel" size="1080 600" ScrollSize="900 600" Margin="30 0" PicthScale="0.1"/>
//
// The pages lie in the node with the id "Content", which it makes if there is none. They are as large as the carousel
// unless `ScrollSize` is given.
class Carousel final : public Component, public IDragHandler {
public:
    Ref<Node> Content;
    Vec2 ScrollSize{0};
    // The gap between neighbours.
    Vec2 Margin{0};
    FSlideType SlideType = FSlideType::Horizontal;
    // Larger means that the pages follow the pointer less and stop sooner.
    float SlideCoefficient = 0.55f;
    // The extra scale of the page in the centre.
    float PicthScale = 0;
    // The scale of every page.
    float AdapterScale = 1;
    // How far the snap overshoots.
    float mEaseOutParam = 0;
    // Its content's children become the pages at the first frame.
    bool IsAutoInit = false;
    // Every page is told when a move ends.
    bool FullPageMode = true;

    std::vector<FScollObject> ScollList;
    int NowItemID = 0;

    Vec2 PageSize() const { return ScrollSize + Margin; }

    // Replaces the pages and jumps to one, also while inactive. Each page's id is its place.
    template <std::derived_from<CarouselItem> T>
    void Init(int defaultID, const std::vector<Ref<T>>& pages) {
        std::vector<FScollObject> records;
        records.reserve(pages.size());
        for (const Ref<T>& page : pages) records.push_back(RecordOf(page->GetNode(), static_cast<int>(records.size())));
        Replace(defaultID, std::move(records));
    }
    // The same with ids of their own, written as decimal numbers.
    template <std::derived_from<CarouselItem> T>
    void Init(int defaultID, const std::vector<std::pair<std::string, Ref<T>>>& pages) {
        std::vector<FScollObject> records;
        for (const auto& [id, page] : pages) records.push_back(RecordOf(page->GetNode(), std::stoi(id)));
        Replace(defaultID, std::move(records));
    }
    // The same with the children that the content has.
    void InitDefault(int defultID);
    // Destroys every page.
    void Clear() { ClearFor({}); }

    void MoveToItemID(int pageID);
    void MoveToItemAtOnce(int pageID);

    // Start and end a gesture. While one runs, the pages follow the touch.
    void OnScrollDown();
    void OnScrollUp();
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    // Takes a gesture's movement from the pointer's position instead of the touch.
    void MouseMove();
    // Puts every page this far from where it last rested.
    void PostionScrollItem(Vec2 shift);

    void ListFields(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnTick() override;
    void OnHidden() override;

    static FScollObject RecordOf(Node& page, int pageID);
    void Replace(int defaultID, std::vector<FScollObject> records);
    void ClearFor(const std::vector<FScollObject>& comingPages);
    void LayOut(int defaultID, std::vector<FScollObject> records);
    Vec2 OnAxis(Vec2 vector) const;
    void Place(Node& page, Vec2 position) const;
    void sizeUpdata(Node& page) const;

    void MoveScrollItem(Vec2 movement);
    Task Glide();
    int NearestID() const;
    const FScollObject& RecordFor(int pageID) const;
    void AimAt(int pageID);
    // Without telling the pages.
    void JumpTo(int pageID);
    void PlaceOnTheWay(float progress);
    float getProgress(float timeScale) const;
    Task Snap(int pageID);
    void FinishMove(int pageID);
    void TellPages(bool pageChanged);

    bool isScroll = false;
    // What the pages move by in a frame: the touch's movement, and after the release what is left of it.
    Vec2 moveVector{0};
    // Where MouseMove last found the pointer; (0, 0) between gestures.
    Vec2 mouseVector{0};
    TaskHandle mMove;
};

}  // namespace Carousel
