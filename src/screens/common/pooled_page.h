#pragma once

#include <string>
#include <utility>

#include "framework/resources/game_obj_pool.h"
#include "ui/lists/carousel.h"

// Replaces a carousel's pages by `count` new ones of the layout of this name under "Prefabs/Main/", and jumps to one.
void FillCarousel(Carousel::Carousel& carousel, int count, const std::string& pageLayout, int firstPage);

// A carousel page that borrows its content from the pool while it is near the centre. The page's own layout is an empty
// node with this component; the content's layout has a `Content` on its root.
template <class Content>
class PooledPage : public Carousel::CarouselItem {
public:
    void OnScrollClick() override {
        if (mContent) OnContentTapped(*mContent);
    }

    void OnNowItemChanged(Carousel::Carousel& carousel, int nowItemID, bool pageChanged) override {
        CarouselItem::OnNowItemChanged(carousel, nowItemID, pageChanged);
        if (pageChanged && nowItemID == ItemID && mContent) OnContentCentred(*mContent);
    }

    // Empty while the page is far from the centre.
    Ref<Content> mContent;

protected:
    explicit PooledPage(std::string contentPath, Vec3 contentPosition = Vec3(0))
        : mContentPath(std::move(contentPath)), mContentPosition(contentPosition) {}

    // The content comes as its last user left it, and is to show the page ItemID.
    virtual void BindContent(Content& content) = 0;
    // This page has become the current one.
    virtual void OnContentCentred(Content&) {}
    virtual void OnContentTapped(Content&) {}

private:
    void OnShowContent(bool isShown) final {
        if (isShown && !mContent) Borrow();
        if (!isShown && mContent) GameObjPool::instance()->Push(std::exchange(mContent, nullptr).Get());
    }

    void Borrow() {
        mContent = GameObjPool::instance()->Pool<Content>(mContentPath, &GetNode());
        // The pool keeps the scale that the content had in the world, perhaps in the middle of a window's pop.
        mContent->GetNode().SetLocalScale(1);
        mContent->GetNode().SetLocalPosition(mContentPosition);
        BindContent(*mContent);
    }

    const std::string mContentPath;
    const Vec3 mContentPosition;
};
