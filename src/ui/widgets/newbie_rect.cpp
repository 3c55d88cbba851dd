/*
 * Frames an element for the guide. Creation loads the frame under the element and sizes it, and
 * the element's own component keeps that frame until DestroyNewbieRect, turning the arrow aside
 * where its layout asks.
 */
#include "ui/widgets/newbie_rect.h"

#include "framework/resources/bundle_mgr.h"

REGISTER_COMPONENT(NewbieRect);
REGISTER_COMPONENT(NewbieRectParent);

Ref<NewbieRect> NewbieRect::CreateNewbieRect(Node& parent, Vec2 shrinkSize) {
    const Ref<NewbieRect> frame = BundleMgr::LoadBundleAsset<NewbieRect>("Prefabs/Main/NewbieRect", &parent);
    frame->GetNode().SetAnchoredPosition(Vec2(0));
    // AdapterSize reads both the shrink size and the parent, so the two are set before it runs.
    frame->mShrinkSize = shrinkSize;
    frame->mParent = &parent;
    frame->AdapterSize();
    return frame;
}

void NewbieRect::AdapterSize() {
    constexpr float KMargin = 20;
    if (!mParent) return;

    // An element of a row or column has no size until the next layout pass.
    Vec2 size = mParent->Size();
    if (const Ref<LayoutElement> element = mParent->Get<LayoutElement>(); element && size == Vec2(0)) {
        size = element->Preferred();
    }
    // The margin counts on both sides: an element of 100 by 60 with no shrink size gets a frame of
    // 140 by 100, with the arrow at y 50, or at x 70 when beside.
    GetNode().SetSize(size + 2 * KMargin + mShrinkSize);
    if (mIsArrowBeside) {
        mArrowParent->SetLocalPosition(GetNode().Size().x / 2, 0);
    } else {
        mArrowParent->SetLocalY(GetNode().Size().y / 2);
    }
}

void NewbieRect::PutArrowBeside() {
    constexpr float KBesideScale = 0.6f;
    mIsArrowBeside = true;
    mArrowParent->SetLocalRotation({0, 0, -90});
    mArrowParent->SetLocalScale(KBesideScale);
    AdapterSize();
}

void NewbieRectParent::CreateNewbieRect(Vec2 shrinkSize) {
    if (mNewbieRect) return;
    mNewbieRect = NewbieRect::CreateNewbieRect(GetNode(), shrinkSize);
    if (mIsArrowBeside) mNewbieRect->PutArrowBeside();
}

void NewbieRectParent::DestroyNewbieRect() {
    // The field is emptied before the node goes, so a later call can create a new frame and a
    // second destroy does nothing.
    if (const Ref<NewbieRect> frame = std::exchange(mNewbieRect, nullptr)) frame->GetNode().Destroy();
}
