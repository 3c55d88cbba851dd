/*
 * Places the header on each late tick by the present start and end of its section.
 */
#include "screens/common/pinned_header.h"

#include <algorithm>

#include "ui/lists/section_rule_provider.h"

REGISTER_COMPONENT(PinnedHeader);

void PinnedHeader::ListFields(Fields& fields) {
    fields.Optional(NAMED(mPartIndex, mYOffset));
}

void PinnedHeader::OnCreated() {
    mRecyclingList = GetNode().GetInParents<RecyclingList>();
    mTitleHeight = GetNode().Size().y;
}

void PinnedHeader::OnLateTick() {
    const Ref<SectionRuleProvider> rule =
        mRecyclingList ? mRecyclingList->prefabSource.mPrefabNameRuleProvider : nullptr;
    if (!rule) return;

    const float top = mRecyclingList->Viewport().Size().y / 2;
    const float riding = rule->GetPartMinYPos(mPartIndex) + mYOffset;
    const float pushed = rule->GetPartMaxYPos(mPartIndex) + mTitleHeight;
    // With top at 400 and a height of 80, a section from 600 down to 200 holds the header at 400.
    // Once the end is at 350, it moves to 430.
    GetNode().SetLocalY(pushed >= top ? pushed : std::min(riding, top));
}
