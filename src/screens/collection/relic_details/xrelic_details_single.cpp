/*
 * Fills the window with the relic it is handed, owned or not, and offers no action on it but
 * closing.
 */
#include "screens/collection/relic_details/xrelic_details_single.h"

#include "player/xrole.h"

REGISTER_COMPONENT(XRelicDetailsSingle);

void XRelicDetailsSingle::ListFields(Fields& fields) {
    fields.Required(NAMED(mScrollRect, mXItem, mDesRelicsEffects, mBtnBack));
}

void XRelicDetailsSingle::OnCreated() {
    sXRelicDetailsSingle = this;
    mBtnBack->mOnClick.Add(this, &XRelicDetailsSingle::CloseUIForm);
}

void XRelicDetailsSingle::RefreshInterfaceInfo(const ItemPtr& relic) {
    // Back to the top, so that an earlier relic's scroll does not carry over.
    mScrollRect->SetVerticalNormalizedPosition(1);
    mXItem->ExtractMethodRefreshRelicsInfo(relic);
    mDesRelicsEffects->SetText(XRole::GetGearDesc(relic));
}
