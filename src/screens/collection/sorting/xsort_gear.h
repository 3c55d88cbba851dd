#pragma once

#include "screens/collection/sorting/sort_form.h"

// The sort pop-ups of the GEAR pane's two lists. They have the same rows.

enum class ERelicsSort { SortBy, TARGET, SITUATION, EFFECTS };
using EScrollSort = ERelicsSort;

class GearSortForm : public SortForm {
protected:
    GearSortForm();
};

class XSortRelics final : public GearSortForm {
public:
    static inline Ref<XSortRelics> sXSortRelics;

    void Refresh(bool isEditRelics) { mIsEditRelics = isEditRelics; }
    void RefreshGearEditRelics(bool isSort);

    // Whether it serves the relic editor, which Set and Clear then rebuild.
    bool mIsEditRelics = false;

private:
    void OnCreated() override;
    void Report(bool isSort) override { RefreshGearEditRelics(isSort); }
};

class XSortScrolls final : public GearSortForm {
public:
    static inline Ref<XSortScrolls> sXSortScrolls;

private:
    void OnCreated() override;
    void Report(bool isSort) override;
};

class GearSortEntryList : public SortEntryList {
public:
    void ListFields(Fields& fields) override;

private:
    int Row() const override { return static_cast<int>(mESort); }

    ERelicsSort mESort = ERelicsSort::SortBy;
};

class XSortRelicsScrollRect final : public GearSortEntryList {};
class XSortScrollsScrollRect final : public GearSortEntryList {};
