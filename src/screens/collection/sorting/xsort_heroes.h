#pragma once

#include "screens/collection/sorting/sort_form.h"

enum class ESort { SortBy, Affinity, Type, EventSkill, CounterSkill, DefenderSkill };

// The sort pop-up of the hero lists: the teams page, the hero editor and the hero picker share it and its choices.
class XSortHeroes final : public SortForm {
public:
    static inline Ref<XSortHeroes> sXSortHeroes;

    XSortHeroes();

    void Refresh(bool isEditHeroes) { mIsEditHeroes = isEditHeroes; }
    void RefreshTeamEditHeroes(bool isSort);

    void ListFields(Fields& fields) override;

    // Whether it serves the hero editor, which Set and Clear then rebuild.
    bool mIsEditHeroes = false;

private:
    void OnCreated() override;
    SpritePtr IconOf(int row, int entry) const override;
    void Report(bool isSort) override { RefreshTeamEditHeroes(isSort); }

    // In the order of the affinity entries, which is not that of the elements.
    std::vector<SpritePtr> mArrAffinitySprite;
};

class XSortHeroesScrollRect final : public SortEntryList {
public:
    void ListFields(Fields& fields) override;

private:
    int Row() const override { return static_cast<int>(mESort); }

    ESort mESort = ESort::SortBy;
};
