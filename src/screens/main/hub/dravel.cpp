/*
 * Keeps one of the four card panes visible and the player's cards sorted for them. Choosing the
 * CARDS tab, or showing the hub again, rebuilds the lists first and then refreshes the current
 * pane, because panes read the lists while they refill. Changing panes inside the hub refreshes
 * the new pane from the lists as they stand.
 */
#include "screens/main/hub/dravel.h"

#include "cards/card_painting.h"
#include "framework/text/translator.h"
#include "player/xrole.h"
#include "screens/main/hub/xcodex.h"
#include "screens/main/hub/xgear.h"
#include "screens/main/hub/xinventory.h"

REGISTER_COMPONENT(Dravel);

void Dravel::ListFields(Fields& fields) {
    fields.Required(NAMED(mListBtn, mListSelect, mListText, mListGameobject));
}

void Dravel::OnCreated() {
    sDravel = this;
    // These panes start inactive, and other screens may need them before they are first opened.
    XGear::sXGear = mListGameobject[GEAR]->Get<XGear>();
    XCodex::sXCodex = mListGameobject[CODEX]->Get<XCodex>();
    XInventory::sXInventory = mListGameobject[INVENNTORY]->Get<XInventory>();

    for (int index = 0; index < std::ssize(mListBtn); ++index) {
        mListBtn[index]->mOnClick.Add(this, [this, index] { OpenPane(index); });
    }
}

void Dravel::OnShown() {
    // The first time is while the main screen is still being built.
    if (!std::exchange(mIsFristGame, false)) RefreshInterfaceInfo();
}

void Dravel::RefreshLatestCardInfo() {
    const auto byPower = [](Msg::TItemType type) {
        return XRole::instance()->GetSortedListByItemType(type, TSortType::Power, TSortOrder::EDesc);
    };
    mListPackageHeroCard = byPower(Msg::EHero);
    mListPackageRelicsCard = byPower(Msg::EGear);
    mListPackageScrollsCard = byPower(Msg::EScrolls);
}

void Dravel::RefreshInterfaceInfo() {
    RefreshLatestCardInfo();
    RefreshCurrentPane();
}

void Dravel::RefreshCurrentPane() {
    // A root that carries no HubPane is passed over.
    if (const Ref<HubPane> pane = mListGameobject[mCurIndex]->Get<HubPane>()) pane->RefreshInterfaceInfo();
}

void Dravel::OpenPane(int index) {
    if (index == mCurIndex) return;
    // mCurIndex has to name the old pane until its tab is dimmed and its node hidden, and the new
    // one before RefreshCurrentPane, which reads it.
    LightUp(index);
    mListGameobject[index]->SetActive(true);
    LightDown(mCurIndex);
    mListGameobject[mCurIndex]->SetActive(false);
    mCurIndex = index;
    RefreshCurrentPane();
}

void Dravel::PaintTab(int index, bool isCurrent) {
    // The name serves both as the key and as the text to fall back on.
    const std::string label = Obrim::Translator::Instance().GetText(mArrFunName[index], mArrFunName[index]);
    mListText[index]->SetText(General::GetStringByColor(isCurrent ? mSelectColor : mUnSelectColor, label));
    mListSelect[index]->SetActive(isCurrent);
}
