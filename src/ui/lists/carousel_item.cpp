/*
 * Relays a page's pointer events to its carousel, turns short ones into taps, and switches the
 * page's content on and off by its distance from the centre. OnScrollInit ties the page to a
 * carousel and stores the page size that OnNowItemChanged later measures with, so it has to come
 * first. Drags pass through to the carousel, which moves the pages.
 */
#include "ui/lists/carousel_item.h"

#include <cmath>

#include "ui/lists/carousel.h"

namespace Carousel {
namespace {

constexpr float KTapSlack = 2;
constexpr float KDragTapSlack = 5;
constexpr float KPagesWithContent = 2;
// Drags leave rounding errors in the positions, which must not hide a page that is exactly at the limit.
constexpr float KPositionSlack = 0.5f;

}  // namespace

REGISTER_COMPONENT(CarouselItem);

void CarouselItem::OnCreated() {
    // On an inactive carousel a page may have its content before it is created.
    if (!scrollPage) mDebugText = GetNode().GetInChildren<Text>(TSearch::EActiveOnly);
}

void CarouselItem::OnScrollInit(Carousel& carousel, int pageID) {
    scrollPage = &carousel;
    ItemID = pageID;
    mPageSize = carousel.PageSize();
    if (mDebugText) mDebugText->SetText(std::to_string(pageID));
    GetNode().GetOrAdd<TapArea>();
}

void CarouselItem::OnNowItemChanged(Carousel& carousel, int, bool) {
    const bool isHorizontal = carousel.SlideType == FSlideType::Horizontal;
    const float place = isHorizontal ? GetNode().AnchoredPosition().x : GetNode().Position().y;
    const float size = isHorizontal ? mPageSize.x : mPageSize.y;
    // With pages of 900 and a gap of 30 the limit is 2 * 930 + 0.5, so a page at 1860 keeps its
    // content and one at 2790 drops it.
    ShowContent(std::abs(place) <= KPagesWithContent * size + KPositionSlack);
}

void CarouselItem::ShowContent(bool isShown) {
    if (isShown == mShowContent) return;
    if (mDebugText) mDebugText->SetActive(isShown);
    mShowContent = isShown;
    OnShowContent(isShown);
}

void CarouselItem::OnPointerUp(const PointerEvent& event) {
    if (glm::distance(event.position, pointDownlastPointer) <= KTapSlack) OnScrollClick();
}

void CarouselItem::OnBeginDrag(const PointerEvent& event) {
    if (scrollPage) scrollPage->OnBeginDrag(event);
    lastPointer = event.position;
}

void CarouselItem::OnEndDrag(const PointerEvent& event) {
    if (!scrollPage) return;
    scrollPage->OnEndDrag(event);
    if (glm::distance(event.position, lastPointer) > KDragTapSlack) return;
    OnScrollClick();
    // An override of OnScrollClick may clear scrollPage, hence the second look at it.
    if (scrollPage) scrollPage->MoveToItemID(ItemID);
}

}  // namespace Carousel
