/*
 * Fills the two tabs from one of two sources, the card hub's lists or the three lists sorted here
 * for another player. Refresh sets the flag and the player first, because Heroes, Relics and
 * Scrolls choose their list by that flag and the prompts name that player. It then shows and fills
 * the hero tab; the relic tab gets its fill from EventRelics.
 */
#include "screens/collection/viewer/xcollection.h"

#include "cards/card_painting.h"
#include "framework/text/translator.h"
#include "player/xrole.h"
#include "screens/common/section_ruler.h"
#include "screens/main/hub/dravel.h"

REGISTER_COMPONENT(XCollection);

namespace {

// The list must have a rule provider. Its lines are recounted first, so that the refill works from
// the present number of cards.
void RefillFromTop(RecyclingList& list) {
    list.prefabSource.mPrefabNameRuleProvider->SetLineNums();
    list.SetVerticalNormalizedPosition(0);
    list.RefillCells();
}

void PaintTabLabel(Text& label, std::string_view key, bool isCurrent) {
    const std::string_view color = isCurrent ? Dravel::mSelectColor : Dravel::mUnSelectColor;
    label.SetText(General::GetStringByColor(color, Obrim::Translator::Instance().GetText(key, key)));
}

}  // namespace

void XCollection::ListFields(Fields& fields) {
    fields.Required(NAMED(mLVS_Heroes, mLVS_Relics, mHeroes, mRelics, mHeroBtnSelected, mRelicsBtnSelected));
    fields.Required(NAMED(mNotCardPromptForHeroes, mNotCardPromptForRelics, mNotCardPromptForScrolls));
    fields.Required(NAMED(mBtnHeroes, mBtnRelics, mBtnBack));
}

void XCollection::OnCreated() {
    sXCollection = this;
    mBtnHeroes->mOnClick.Add(this, &XCollection::EventHeroes);
    mBtnRelics->mOnClick.Add(this, &XCollection::EventRelics);
    mBtnBack->mOnClick.Add(this, &XCollection::EventBack);
}

// `roleInfo` must not be null even for the player's own cards, since the prompts read its name.
void XCollection::Refresh(bool isCheckOneself, const RoleInfoPtr& roleInfo) {
    mIsCheckOneself = isCheckOneself;
    mRoleInfo = roleInfo;
    if (!isCheckOneself) RefreshOtherHeroesInfo();

    SelectedHeroes();
    RefillFromTop(*mLVS_Heroes);
    WritePrompt(*mNotCardPromptForHeroes, "HEROES");
    WritePrompt(*mNotCardPromptForRelics, "RELICS");
    WritePrompt(*mNotCardPromptForScrolls, "TYPE_Escrolls");
}

void XCollection::RefreshOtherHeroesInfo() {
    // Nothing names `view` again, but it has to live through the three queries below, which are
    // not told whose cards to sort.
    const ViewedPlayer view(mRoleInfo);
    const auto byPower = [](Msg::TItemType type) {
        return XRole::instance()->GetSortedListByItemType(type, TSortType::Power, TSortOrder::EDesc);
    };
    mListOtherHeroes = byPower(Msg::EHero);
    mListOtherRelics = byPower(Msg::EGear);
    mListOtherScrolls = byPower(Msg::EScrolls);
}

// With the English format, the name Ann and a kind that reads "Heroes" give "Ann does not own any
// heroes".
void XCollection::WritePrompt(Text& prompt, std::string_view kindKey) const {
    const std::string format = Obrim::Translator::Get("NOT_OWN_ANY_CARD", "{0} does not own any {1}");
    prompt.SetText(Format(format, Text::Literal(mRoleInfo->name()), ToLower(Obrim::Translator::Get(kindKey, ""))));
}

const ItemList& XCollection::Heroes() const {
    return mIsCheckOneself ? Dravel::sDravel->mListPackageHeroCard : mListOtherHeroes;
}

const ItemList& XCollection::Relics() const {
    return mIsCheckOneself ? Dravel::sDravel->mListPackageRelicsCard : mListOtherRelics;
}

const ItemList& XCollection::Scrolls() const {
    return mIsCheckOneself ? Dravel::sDravel->mListPackageScrollsCard : mListOtherScrolls;
}

void XCollection::SelectTab(bool isHeroes) {
    ShowTab(isHeroes);
    PaintTabLabel(*mHeroes, "HEROES", isHeroes);
    PaintTabLabel(*mRelics, "GEAR", !isHeroes);
}

void XCollection::ShowTab(bool isHeroes) {
    mLVS_Heroes->SetActive(isHeroes);
    mHeroBtnSelected->SetActive(isHeroes);
    mLVS_Relics->SetActive(!isHeroes);
    mRelicsBtnSelected->SetActive(!isHeroes);
}

void XCollection::EventRelics() {
    SelectedRelics();
    RefillFromTop(*mLVS_Relics);
}

void XCollection::EventBack() {
    // Brings back the hero list for the next opening. The labels keep their colours until
    // SelectTab runs again, as it does in Refresh.
    CloseRefresh();
    CloseUIForm();
}
