/*
 * Runs a pop-up that switches between its rows and the entry list of one row. OpenRow remembers
 * which row was opened, and a tap on an entry records the choice for that row and returns to the
 * rows. Set reports whether any choice is active, while Clear reports false and resets the
 * choices. The row number is the shared key: mRows, mListItem and mListScrollRect must be in the
 * same order.
 */
#include "screens/collection/sorting/sort_form.h"

#include <algorithm>

#include "cards/card_painting.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XSortHeroesItem);
REGISTER_COMPONENT(XSortHeroesChildItem);

void SortLine::ListFields(Fields& fields) {
    fields.Required(NAMED(mIcon, mName, mBtn));
}

void SortLine::Show(const std::string& label, const SpritePtr& icon) {
    mName->SetText(label);
    // The parent is hidden rather than the image alone, and shown again once a later entry brings
    // an icon.
    mIcon->GetNode().Parent()->SetActive(icon != nullptr);
    if (icon) mIcon->SetSprite(icon);
}

void SortEntryList::ListFields(Fields& fields) {
    fields.Required(NAMED(mContent));
}

void SortEntryList::OnCreated() {
    const Ref<SortForm> form = GetNode().GetInParents<SortForm>();
    for (int entry = 0; entry < form->EntryCount(Row()); ++entry) {
        const auto line = BundleMgr::LoadBundleAsset<XSortHeroesChildItem>("Prefabs/Main/sortHeroesitem", mContent);
        line->mBtn->mOnClick.Add(this, [form, entry] {
            form->RefreshInterfaceInfo(entry);
            form->EventCloseScrollRect();
        });
        mListChildItem.push_back(line);
    }
    // Must follow the loop: RefreshChildInterface indexes mListChildItem up to the row's entry
    // count.
    form->RefreshChildInterface(Row(), *this);
}

void SortForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mParent, mListItem, mListScrollRect, mTraArrow, mOnlyArrow));
    fields.Required(NAMED(mBtnClose, mBtnSet, mBtnClear, mBtnArrow, mBtnOnlyEvolvableHeroes));
}

void SortForm::OnCreated() {
    // The close button has two meanings: over the rows it acts as Set, over an open entry list it
    // only goes back to the rows.
    mBtnClose->mOnClick.Add(this, [this] { mParent->IsActive() ? EventSet() : EventCloseScrollRect(); });
    mBtnSet->mOnClick.Add(this, &SortForm::EventSet);
    mBtnClear->mOnClick.Add(this, &SortForm::EventClear);
    mBtnArrow->mOnClick.Add(this, &SortForm::EventArrow);
    mBtnOnlyEvolvableHeroes->mOnClick.Add(this, &SortForm::EventOnlyEvolvableHeroes);
    for (int row = 0; row < std::ssize(mListItem); ++row) {
        mListItem[row]->mBtn->mOnClick.Add(this, [this, row] { OpenRow(row); });
    }
}

SpritePtr SortForm::IconOf(int row, int entry) const {
    const std::string_view prefix = mRows[row].mIconPrefix;
    // Icons are numbered from 0 but entries with icons from 1, so entry 3 of a row with the prefix
    // "sortType" uses "sortType2".
    return prefix.empty() ? nullptr : General::GetMainAtlasSprite(Format("{0}{1}", prefix, entry - 1));
}

void SortForm::ShowEntry(SortLine& line, int row, int entry) const {
    // Entry 0 never reaches IconOf, which would otherwise ask for icon -1.
    line.Show(Format("  {0}", mRows[row].mLabels[entry]), entry == 0 ? nullptr : IconOf(row, entry));
}

void SortForm::RefreshChildInterface(int row, const SortEntryList& list) const {
    for (int entry = 0; entry < EntryCount(row); ++entry) ShowEntry(*list.mListChildItem[entry], row, entry);
}

void SortForm::OpenRow(int row) {
    mCurSelectedIndex = row;
    mParent->SetActive(false);
    mListScrollRect[row]->SetActive(true);
}

void SortForm::EventCloseScrollRect() {
    mParent->SetActive(true);
    // No row has been opened yet when Clear is tapped first, and -1 must not index the list.
    if (mCurSelectedIndex != KNoRow) mListScrollRect[mCurSelectedIndex]->SetActive(false);
}

void SortForm::RefreshInterfaceInfo(int entry) {
    // Going back to entry 0 stores false rather than removing the row, so IsSort looks at the
    // values and not at whether the map is empty.
    mDicIndexBool[mCurSelectedIndex] = entry != 0;
    ShowEntry(*mListItem[mCurSelectedIndex], mCurSelectedIndex, entry);
}

bool SortForm::IsSort() const {
    return mIsOnlyEvolvableHeroes || std::ranges::any_of(mDicIndexBool, [](const auto& row) { return row.second; });
}

void SortForm::EventArrow() {
    mIsArrowUp = !mIsArrowUp;
    mTraArrow->SetLocalRotation(mIsArrowUp ? mArrowTurns.mUp : mArrowTurns.mDown);
}

void SortForm::EventOnlyEvolvableHeroes() {
    mIsOnlyEvolvableHeroes = !mIsOnlyEvolvableHeroes;
    mOnlyArrow->SetActive(mIsOnlyEvolvableHeroes);
}

void SortForm::EventSet() {
    Report(IsSort());
    CloseUIForm();
}

void SortForm::EventClear() {
    // An entry list that stayed open would have no row to record its choice in.
    EventCloseScrollRect();
    // A plain false, since the choices that IsSort reads are still in place until ReSetInterface
    // runs.
    Report(false);
    CloseUIForm();
    ReSetInterface();
}

void SortForm::ReSetInterface() {
    mCurSelectedIndex = KNoRow;
    mDicIndexBool.clear();
    mIsArrowUp = false;
    mIsOnlyEvolvableHeroes = false;
    mOnlyArrow->SetActive(false);

    for (const Ref<XSortHeroesItem>& row : mListItem) {
        const bool isOrder = row == mListItem.front();
        row->Show(isOrder ? Obrim::Translator::Get("PWR", "PWR") : Obrim::Translator::Get("NO_FILTER", "  No Filter"),
                  nullptr);
    }
}
