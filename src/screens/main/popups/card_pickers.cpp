/*
 * Fills a picker with lines of cards and turns a tap into a saved team. Refresh has to come first,
 * since it stores the slot and the host that the later steps use. Each line finds its picker among
 * its parents, binds its cards from Cards() and hands a tap to Choose. That sends the changed team
 * to the server, and the reply closes the window and redraws the host screen.
 */
#include "screens/main/popups/card_pickers.h"

#include <algorithm>

#include "cards/card_painting.h"
#include "data/x_game_config.h"
#include "player/xrole.h"
#include "screens/common/item_line.h"
#include "screens/common/section_ruler.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/teams/card_windows.h"
#include "screens/main/teams/xteam_formation.h"

REGISTER_COMPONENT(XAddCard);
REGISTER_COMPONENT(XEquipRelic);

void CardPicker::ListFields(Fields& fields) {
    fields.Required(NAMED(mLVS, mNoCards, mBtnBack, mBtnSort));
}

void CardPicker::OnCreated() {
    mBtnBack->mOnClick.Add(this, &CardPicker::Close);
}

// Refresh counts the lines from this list and the lines take their cards from it, so both must go
// on using the same one. Every type but EHero gets the relics.
const ItemList& CardPicker::Cards() const {
    return mType == Msg::EHero ? Dravel::sDravel->mListPackageHeroCard : Dravel::sDravel->mListPackageRelicsCard;
}

void CardPicker::Refresh(int slot, TPosition host) {
    mSelectedIndex = slot;
    mTPosition = host;
    mNoCards->SetActive(Cards().empty());
    // The list counts lines, not cards, so LinesFor converts the number. The new total is set
    // before the refill that builds the lines.
    mLVS->totalCount = LinesFor(Cards().size());
    mLVS->RefillCells(0);
}

void CardPicker::ShowMarks(XItem& card) const {
    card.ShowInUse(General::GetIfInTheFormation(mType, card.mId, XRole::sCurFormationIndex));
}

void CardPicker::Choose(int32_t id) {
    // Runs on the reply, not on the tap, so the window stays open while the request is under way.
    const auto onSaved = [this] {
        Close();
        CloseRefresh();
    };
    const FormationIds teams = General::ExtractMothedGetFormationArr(mType, mSelectedIndex, id);
    XRole::instance()->ReqChangeFormation(mType, teams, {this, onSaved});
}

void CardPicker::CloseRefresh() {
    XTeamFormation::RefreshHost(mTPosition);
}

void XAddCard::OnCreated() {
    // The base call connects the back button; without it the window would have no handler there.
    CardPicker::OnCreated();
    sXAddCard = this;
    mBtnSort->mOnClick.Add(this, [] { CardWindows::OpenHeroSort(std::nullopt); });
}

bool XAddCard::IsGuidingToLeader() {
    return XMenu::sXMenu->mIsNeedSetLeader && !XRole::instance()->IsGuideDone(Msg::EGuide_SetLeader);
}

void XEquipRelic::OnCreated() {
    CardPicker::OnCreated();
    sXEquipRelic = this;
}

// A line of the list of the picker that it lies in.
class PickerLine : public XItemLine_Base {
protected:
    using XItemLine_Base::XItemLine_Base;

private:
    // The result is used unchecked, so these lines may only be placed beneath a CardPicker.
    CardPicker& Picker() const { return *GetNode().GetInParents<CardPicker>(); }

    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, Picker().Cards()); }
    void ShowMarks(XItem& card) override { Picker().ShowMarks(card); }
    void OnCardClick(XItem& card) override { Picker().Choose(card.mId); }
};

class XItemLine_AddCard final : public PickerLine {
public:
    XItemLine_AddCard() : PickerLine(TType::EAddCard) {}

private:
    // The match is by static id, so two copies of the same gift hero both qualify. Once the leader
    // step is done, no card does.
    bool IsGuideCard(const Msg::Item& hero) const override {
        const bool isGiftLeader = std::ranges::count(XGameConfig::KNewbieHeroStaticIds, hero.static_id()) > 0;
        return isGiftLeader && XAddCard::IsGuidingToLeader();
    }
};
REGISTER_COMPONENT(XItemLine_AddCard);

class XItemLine_EquipRelics final : public PickerLine {
public:
    XItemLine_EquipRelics() : PickerLine(TType::EEquipRelics) {}
};
REGISTER_COMPONENT(XItemLine_EquipRelics);
