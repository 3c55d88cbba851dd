#pragma once

#include "player/record.h"
#include "screens/main/hub/xgear.h"
#include "ui/lists/recycling_list.h"
#include "ui/windows/base_ui_form.h"

// All the cards of one player, to look at: heroes on one tab, relics and scrolls on the other. The profile opens it.
class XCollection final : public Windowing::PageForm, public IScrollSource {
public:
    static inline Ref<XCollection> sXCollection;

    // Starts on the heroes.
    void Refresh(bool isCheckOneself, const RoleInfoPtr& roleInfo);

    // The cards shown, the most powerful first. The player's own are the card hub's lists.
    const ItemList& Heroes() const;
    const ItemList& Relics() const;
    const ItemList& Scrolls() const override;

    void EventHeroes() { SelectedHeroes(); }
    void EventRelics();
    void EventBack();

    void ListFields(Fields& fields) override;

    bool mIsCheckOneself = true;
    RoleInfoPtr mRoleInfo;

    // Each lies on a note, its parent, that shows while the section is empty.
    Ref<Text> mNotCardPromptForHeroes, mNotCardPromptForRelics, mNotCardPromptForScrolls;

private:
    void OnCreated() override;

    void RefreshOtherHeroesInfo();
    void WritePrompt(Text& prompt, std::string_view kindKey) const;

    void SelectedHeroes() { SelectTab(true); }
    void SelectedRelics() { SelectTab(false); }
    void SelectTab(bool isHeroes);
    // Without recolouring the tabs' labels.
    void ShowTab(bool isHeroes);
    void CloseRefresh() { ShowTab(true); }

    ItemList mListOtherHeroes, mListOtherRelics, mListOtherScrolls;

    Ref<RecyclingList> mLVS_Heroes, mLVS_Relics;
    Ref<Text> mHeroes, mRelics;
    Ref<Node> mHeroBtnSelected, mRelicsBtnSelected;
    Ref<Button> mBtnHeroes, mBtnRelics, mBtnBack;
};
