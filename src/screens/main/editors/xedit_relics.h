#pragma once

#include "screens/main/editors/formation_editor.h"

// The editor of the teams' relics.
class XEditRelics final : public FormationEditor {
public:
    // Empty until it is first shown.
    static inline Ref<XEditRelics> sXEditRelics;

    XEditRelics() : FormationEditor(Msg::EGear, "editRelicsFormationPageItem") {}

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override { sXEditRelics = this; }
    void OnFirstFrame() override;
    void RefreshCardCount() override;

    void EventEditHeroes();

    Ref<Text> mRelicsCardNum;
    Ref<Node> mNoRelics;
    Ref<Button> mBtnEditHeroes;
};
