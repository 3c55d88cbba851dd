/*
 * Supplies what differs between selling heroes and selling relics: the card list, the line classes
 * that draw it and the details window to leave afterwards. Opening a window stores its sellable
 * cards first and then calls SellForm::Open. The lines read that stored list through the window's
 * static reference, but send taps and marks to whichever SellForm they lie in.
 */
#include "screens/collection/selling/xsell_cards.h"

#include "screens/collection/hero_details/hero_details.h"
#include "screens/collection/relic_details/xrelic_details.h"
#include "screens/common/item_line.h"
#include "screens/common/section_ruler.h"

namespace {

// The note above the heroes.
class XSellTop final : public FixedLine {};

class PrefabNameRulerOfSellHero final : public SectionRuler {
public:
    PrefabNameRulerOfSellHero() : SectionRuler({"Prefabs/Main/sellTop", "Prefabs/Main/ItemLine_SellHeros"}) {}

private:
    std::vector<int> CountLines() override {
        // One number for each prefab named in the constructor, in the same order: a single line
        // for the note, then the lines of the hero grid.
        return {1, LinesFor(XSellHeroes::sXSellHeroes->mListSellHerosPackageItem.size())};
    }
};

// A line of the list of the window that it lies in.
class SellLine : public XItemLine_Base {
protected:
    using XItemLine_Base::XItemLine_Base;

private:
    // Found through the parents rather than a static reference, so the same code serves both
    // windows. A line must lie under a SellForm, since the result is dereferenced unchecked.
    SellForm& Form() const { return *GetNode().GetInParents<SellForm>(); }

    void ShowMarks(XItem& card) override { Form().ShowMarks(card); }
    void OnCardClick(XItem& card) override { Form().Toggle(card); }
};

class XItemLine_SellHeros final : public SellLine {
public:
    XItemLine_SellHeros() : SellLine(TType::ESellHeroes) {}

private:
    void _Do_ScrollCellIndex(int index) override {
        RebindGrid(index, XSellHeroes::sXSellHeroes->mListSellHerosPackageItem);
    }
};

class XItemLine_SellRelics final : public SellLine {
public:
    XItemLine_SellRelics() : SellLine(TType::ESellRelics) {}

private:
    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, XSellRelics::sXSellRelics->mListPackageRelics); }
};

}  // namespace

REGISTER_COMPONENT(XSellHeroes);
REGISTER_COMPONENT(XSellRelics);
REGISTER_COMPONENT(XSellTop);
REGISTER_COMPONENT(PrefabNameRulerOfSellHero);
REGISTER_COMPONENT(XItemLine_SellHeros);
REGISTER_COMPONENT(XItemLine_SellRelics);

void XSellHeroes::ListFields(Fields& fields) {
    SellForm::ListFields(fields);
    // Bound under a different name than in the relic window, so the shared SellForm::ListFields
    // cannot do it.
    fields.Required("mSellMasl", mSellMask);
}

void XSellHeroes::OnCreated() {
    SellForm::OnCreated();
    sXSellHeroes = this;
}

void XSellHeroes::RefreshInterfaceInfo(int32_t heroId, bool ifInTheFormation) {
    // Kept because CloseDetails needs it after the sale, to pick the right hero details window.
    mIfInTheFormation = ifInTheFormation;
    mListSellHerosPackageItem = SellableCards();
    Open(mListSellHerosPackageItem, heroId, ifInTheFormation);
}

void XSellHeroes::CloseDetails() {
    HeroDetails::OpenedFrom(mIfInTheFormation)->EventBack();
}

void XSellRelics::ListFields(Fields& fields) {
    SellForm::ListFields(fields);
    fields.Required(NAMED(mSellMask));
}

void XSellRelics::OnCreated() {
    SellForm::OnCreated();
    sXSellRelics = this;
}

void XSellRelics::RefreshInterfaceInfo(const ItemPtr& relic, bool ifInTheFormation) {
    mItem = relic;
    mListPackageRelics = SellableCards();
    // The relic must not be null, as its id is read here.
    Open(mListPackageRelics, relic->id(), ifInTheFormation);
}

void XSellRelics::CloseDetails() {
    XRelicDetails::sXRelicDetails->EventBack();
}
