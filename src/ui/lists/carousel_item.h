#pragma once

#include "engine/engine.h"

namespace Carousel {

class Carousel;

// What a carousel tells its pages.
class ICarouselItem {
public:
    virtual void OnScrollInit(Carousel& carousel, int pageID) = 0;
    // It was tapped.
    virtual void OnScrollClick() = 0;
    // A move has ended on it, and it was not the current page before.
    virtual void OnScrollPitch() = 0;
    // To every page: when another comes nearest the centre during a drag, and at the end of every move.
    virtual void OnNowItemChanged(Carousel& carousel, int nowItemID, bool pageChanged) = 0;

protected:
    ~ICarouselItem() = default;
};

// A page of a carousel. It is meant to be empty, and to take its content when OnShowContent asks for it: a label that
// its layout does hold is used to show the page's id.
class CarouselItem : public Component,
                     public ICarouselItem,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IDragHandler {
public:
    Ref<Carousel> scrollPage;
    int ItemID = 0;

    // Overrides of these two call them first.
    void OnScrollInit(Carousel& carousel, int pageID) override;
    void OnNowItemChanged(Carousel& carousel, int nowItemID, bool pageChanged) override;
    void OnScrollClick() override {}
    void OnScrollPitch() override {}

    // Calls OnShowContent when the state changes.
    void ShowContent(bool isShown);

    void OnPointerDown(const PointerEvent& event) override { pointDownlastPointer = event.position; }
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    // The page has come within two pages of the centre, or left that range.
    virtual void OnShowContent(bool /*isShown*/) {}
    void OnCreated() override;

    bool mShowContent = false;

private:
    Ref<Text> mDebugText;
    Vec2 mPageSize{0};
    Vec2 lastPointer{0};
    Vec2 pointDownlastPointer{0};
};

}  // namespace Carousel
