// The rulers and lines of the collection's two lists.

#include "screens/collection/card_view/xhero_details_evolve.h"
#include "screens/collection/relic_details/xrelic_details.h"
#include "screens/collection/viewer/xcollection.h"
#include "screens/common/item_line.h"
#include "screens/common/section_ruler.h"
#include "ui/windows/ui_manager.h"

namespace {

// The node that holds the prompt's text. The rulers below hand over this parent, so the note is
// treated as a whole and not just its text.
Node& NoteOf(const Text& prompt) {
    return *prompt.GetNode().Parent();
}

class PrefabNameRulerOfCollectionHeroes final : public SectionRuler {
public:
    PrefabNameRulerOfCollectionHeroes() : SectionRuler({"Prefabs/Main/ItemLine_Collection"}) {}

private:
    // Reads the window through its static reference, so XCollection must have set that before
    // lines are counted.
    std::vector<int> CountLines() override {
        const XCollection& window = *XCollection::sXCollection;
        return {LinesOrPrompt(window.Heroes().size(), NoteOf(*window.mNotCardPromptForHeroes))};
    }
};

class PrefabNameRulerOfCollection final : public SectionRuler {
public:
    PrefabNameRulerOfCollection()
        : SectionRuler(
              {KSeparator, "Prefabs/Main/ItemLine_Collection_Relics", KSeparator, "Prefabs/Main/ItemLine_Scrolls"}) {}

private:
    std::vector<int> CountLines() override {
        const XCollection& window = *XCollection::sXCollection;
        const int relicLines = LinesOrPrompt(window.Relics().size(), NoteOf(*window.mNotCardPromptForRelics));
        const int scrollLines = LinesOrPrompt(window.Scrolls().size(), NoteOf(*window.mNotCardPromptForScrolls));
        // With 3 relic lines and 2 scroll lines this gives {1, 3, 1, 2}, seven lines in all. The
        // separators are counted even when a list is empty.
        return {1, relicLines, 1, scrollLines};
    }
};

class XItemLine_Collection_Heroes final : public XItemLine_Base {
public:
    XItemLine_Collection_Heroes() : XItemLine_Base(TType::ECollection_Hero) {}

private:
    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, XCollection::sXCollection->Heroes()); }
    void OnCardClick(XItem& card) override { OnClick_InCollection_Heroes(card); }

    static void OnClick_InCollection_Heroes(const XItem& card) {
        // The position tells the details window that it was opened from the collection, not from a
        // team.
        Windowing::ShowForm<XheroDetailsEvolve>()->Refresh(card.mItem, TPosition::ECollection);
    }
};

class XItemLine_Collection_Relics final : public XItemLine_Base {
public:
    XItemLine_Collection_Relics() : XItemLine_Base(TType::ECollection_Relics) {}

private:
    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, XCollection::sXCollection->Relics()); }
    void OnCardClick(XItem& card) override { OnClick_InCollection_Relics(card); }

    static void OnClick_InCollection_Relics(const XItem& card) {
        // Goes through the static opener that the card hub's relics also use, with the position
        // telling the two apart.
        XRelicDetails::OpenFromList(card.mItem, TPosition::ECollection);
    }
};

}  // namespace

// These classes lie in an unnamed namespace, so no other source file can name them and their
// registration has to stand here.
REGISTER_COMPONENT(PrefabNameRulerOfCollectionHeroes);
REGISTER_COMPONENT(PrefabNameRulerOfCollection);
REGISTER_COMPONENT(XItemLine_Collection_Heroes);
REGISTER_COMPONENT(XItemLine_Collection_Relics);
