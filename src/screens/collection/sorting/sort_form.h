#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "ui/windows/base_ui_form.h"

// A row of a sort pop-up, or an entry of a row's list.
class SortLine : public Component {
public:
    // Without an icon, the icon's parent is deactivated.
    void Show(const std::string& label, const SpritePtr& icon);

    void ListFields(Fields& fields) override;

    Ref<Image> mIcon;
    Ref<Text> mName;
    Ref<Button> mBtn;
};

class XSortHeroesItem final : public SortLine {};
class XSortHeroesChildItem final : public SortLine {};

// The entries of one row of the pop-up that it lies in. It makes them when it is first shown.
class SortEntryList : public Component {
public:
    // An override calls this.
    void ListFields(Fields& fields) override;

    std::vector<Ref<XSortHeroesChildItem>> mListChildItem;

protected:
    virtual int Row() const = 0;

private:
    void OnCreated() override;

    Ref<Node> mContent;
};

// What the three sort pop-ups share. The first row chooses an order and each other row a filter. The pop-up keeps its
// choices for the run and applies none of them: it only tells its list whether there are any, for the sort icon.
class SortForm : public Windowing::DialogForm {
public:
    struct RowEntries {
        std::span<const std::string_view> mLabels;
        // Entry 1 has the main atlas's sprite of this name and "0", and so on. Empty for a row without such icons.
        std::string_view mIconPrefix = {};
    };

    int EntryCount(int row) const { return static_cast<int>(mRows[row].mLabels.size()); }
    void RefreshChildInterface(int row, const SortEntryList& list) const;
    // Records this entry as the choice of the open row.
    void RefreshInterfaceInfo(int entry);
    // Whether some row is off its first entry, or the switch is on.
    bool IsSort() const;

    void EventSet();
    void EventClear();
    void EventArrow();
    void EventOnlyEvolvableHeroes();
    // Goes back from an entry list to the rows.
    void EventCloseScrollRect();
    void ReSetInterface();

    void ListFields(Fields& fields) override;

protected:
    // The arrow's rotations, in degrees.
    struct ArrowTurns {
        Vec3 mDown;
        Vec3 mUp;
    };

    SortForm(std::vector<RowEntries> rows, ArrowTurns turns) : mRows(std::move(rows)), mArrowTurns(turns) {}

    // Overrides call this.
    void OnCreated() override;

    // Of an entry other than the first.
    virtual SpritePtr IconOf(int row, int entry) const;
    // Tells the list that the pop-up serves.
    virtual void Report(bool isSort) = 0;

private:
    static constexpr int KNoRow = -1;

    void OpenRow(int row);
    void ShowEntry(SortLine& line, int row, int entry) const;

    const std::vector<RowEntries> mRows;
    const ArrowTurns mArrowTurns;

    // The row opened last.
    int mCurSelectedIndex = KNoRow;
    // By row: whether its choice is not the first entry.
    std::map<int, bool> mDicIndexBool;
    bool mIsArrowUp = false;
    bool mIsOnlyEvolvableHeroes = false;

    // Holds the rows.
    Ref<Node> mParent;
    std::vector<Ref<XSortHeroesItem>> mListItem;
    std::vector<Ref<SortEntryList>> mListScrollRect;
    Ref<Button> mBtnClose, mBtnSet, mBtnClear, mBtnArrow, mBtnOnlyEvolvableHeroes;
    Ref<Node> mTraArrow;
    // The switch's check mark.
    Ref<Node> mOnlyArrow;
};
