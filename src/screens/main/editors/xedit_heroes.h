#pragma once

#include "screens/main/editors/formation_editor.h"

// The editor of the teams' heroes.
class XEditHeroes final : public FormationEditor {
public:
    // Empty until it is first shown.
    static inline Ref<XEditHeroes> sXEditHeroes;

    XEditHeroes() : FormationEditor(Msg::EHero, "editHeroesFormationPageItem") {}

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override { sXEditHeroes = this; }
    void OnFirstFrame() override;
    void RefreshCardCount() override;

    void OpenEditRelicsInterface();
    void EventSort();

    Ref<Text> mCardNum;
    Ref<Image> mSortIcon;
    Ref<Button> mBtnEditRelics, mBtnSort;
};
