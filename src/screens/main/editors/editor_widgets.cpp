// The list lines and the snapping strips of the two editors. Only layouts name them.

#include "screens/common/item_line.h"
#include "screens/common/snap_strip.h"
#include "screens/main/editors/xedit_heroes.h"
#include "screens/main/editors/xedit_relics.h"
#include "screens/main/hub/dravel.h"

// A line of the list of the editor that it lies in.
class EditorLine : public XItemLine_Base {
protected:
    using XItemLine_Base::XItemLine_Base;

private:
    void ShowMarks(XItem& card) override { GetNode().GetInParents<FormationEditor>()->ShowMarks(card); }
    void OnCardClick(XItem& card) override { GetNode().GetInParents<FormationEditor>()->OnCardClick(card.mId); }
};

class XItemLine_EditHeroes final : public EditorLine {
public:
    XItemLine_EditHeroes() : EditorLine(TType::EEditHero) {}

private:
    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, Dravel::sDravel->mListPackageHeroCard); }
};
REGISTER_COMPONENT(XItemLine_EditHeroes);

class XItemLine_EditRelics final : public EditorLine {
public:
    XItemLine_EditRelics() : EditorLine(TType::EEditRelics) {}

private:
    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, Dravel::sDravel->mListPackageRelicsCard); }
};
REGISTER_COMPONENT(XItemLine_EditRelics);

// For a layout that turns an editor's teams with a plain scroll view in place of the carousel.
class EditorStrip : public SnapStrip {
protected:
    virtual FormationEditor& Editor() const = 0;

private:
    int CurrentPage() const override { return Editor().mCurFormationIndex; }

    void SwitchToPage(int page) override {
        Editor().ResetSavedRecord();
        Editor().mCurFormationIndex = page;
        Editor().mLVS->RefreshCells();
    }
};

class XEditHeroesScrollRect final : public EditorStrip {
    FormationEditor& Editor() const override { return *XEditHeroes::sXEditHeroes; }
};
REGISTER_COMPONENT(XEditHeroesScrollRect);

class XEditRelicsScrollRect final : public EditorStrip {
    FormationEditor& Editor() const override { return *XEditRelics::sXEditRelics; }
};
REGISTER_COMPONENT(XEditRelicsScrollRect);
