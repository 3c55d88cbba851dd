/*
 * Shows relics and scrolls as one recycling list of four sections, with a separator before each
 * kind. A refresh does its work only when the gear flag is up: the ruler then recounts the lines,
 * and each line takes its cards by index from a sorted list as it is bound. The hub must therefore
 * have set sXGear and rebuilt its lists before the lines are counted.
 */
#include "screens/main/hub/xgear.h"

#include "cards/card_painting.h"
#include "framework/text/format.h"
#include "framework/util/data_dirty.h"
#include "screens/collection/relic_details/xrelic_details.h"
#include "screens/collection/sorting/xsort_gear.h"
#include "screens/common/item_line.h"
#include "screens/common/section_ruler.h"
#include "screens/main/hub/dravel.h"
#include "ui/windows/ui_manager.h"

namespace {

class PrefabNameRulerOfGear final : public SectionRuler {
public:
    PrefabNameRulerOfGear()
        : SectionRuler({KSeparator, "Prefabs/Main/ItemLine_Relics", KSeparator, "Prefabs/Main/ItemLine_Scrolls"}) {}

private:
    std::vector<int> CountLines() override {
        const XGear& pane = *XGear::sXGear;
        const size_t relics = Dravel::sDravel->mListPackageRelicsCard.size();
        const size_t scrolls = Dravel::sDravel->mListPackageScrollsCard.size();
        pane.mRelicsNum->SetText(Format("({0}/300)", relics));
        // One number for each prefab named in the constructor, in the same order; a separator is a
        // single line. The prompt nodes go along for a kind that has no cards.
        return {1, LinesOrPrompt(relics, *pane.mNotCardRelics), 1, LinesOrPrompt(scrolls, *pane.mNotCardScrolls)};
    }
};

class XItemLine_Relics final : public XItemLine_Base {
public:
    XItemLine_Relics() : XItemLine_Base(TType::ERelics) {}

private:
    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, Dravel::sDravel->mListPackageRelicsCard); }
    void OnCardClick(XItem& card) override { OnClick_InRelics(card); }

    static void OnClick_InRelics(const XItem& card) {
        XRelicDetails::OpenFromList(card.mItem, TPosition::TeamInterface);
    }
};

class XItemLine_Scrolls final : public XItemLine_Base {
public:
    XItemLine_Scrolls() : XItemLine_Base(TType::EScrolls) {}

private:
    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, Scrolls()); }

    // The nearest ancestor that is an IScrollSource decides whose scrolls the line shows; the
    // player's own list is used when the climb passes the root without finding one.
    const ItemList& Scrolls() const {
        for (Ref<Node> node = GetNode().Parent(); node; node = node->Parent()) {
            if (const auto* source = node->FindComponent<IScrollSource>()) return source->Scrolls();
        }
        return Dravel::sDravel->mListPackageScrollsCard;
    }
};

}  // namespace

REGISTER_COMPONENT(XGear);
REGISTER_COMPONENT(PrefabNameRulerOfGear);
REGISTER_COMPONENT(XItemLine_Relics);
REGISTER_COMPONENT(XItemLine_Scrolls);

void XGear::ListFields(Fields& fields) {
    fields.Required(NAMED(mLVS, mRelicsNum, mNotCardRelics, mNotCardScrolls));
    fields.Required(NAMED(mBtnSortRelics, mSortIconRelics, mBtnSortScroll, mSortIconScroll));
}

void XGear::OnCreated() {
    mBtnSortRelics->mOnClick.Add(this, &XGear::EventSortRelics);
    mBtnSortScroll->mOnClick.Add(this, &XGear::EventSortScrolls);
}

void XGear::RefreshInterfaceInfo() {
    // The flag is lowered as it is read. The icons come after this test, so a new sort setting
    // shows only if the flag is raised with it.
    if (!std::exchange(*DataDirty::GearDirty, false)) return;
    RecountAndRefill(*mLVS);
    mSortIconRelics->SetSprite(General::GetSortIcon(mIsSortRelics));
    mSortIconScroll->SetSprite(General::GetSortIcon(mIsSortScroll));
}

void XGear::EventSortRelics() {
    Windowing::ShowForm<XSortRelics>()->Refresh(false);
}

void XGear::EventSortScrolls() {
    Windowing::ShowForm<XSortScrolls>();
}
