#pragma once

#include <map>
#include <string>
#include <vector>

#include "player/player_types.h"
#include "screens/main/teams/slot_row.h"
#include "ui/lists/carousel.h"
#include "ui/lists/recycling_list.h"
#include "ui/windows/base_ui_form.h"

// What the hero editor and the relic editor share: a carousel of the six teams' slots over a list of the player's
// cards. Two taps, on slots or cards, move, swap or add one; taps change only a draft, which goes to the server when
// the editor is left. An editor is a panel of the teams page, shown and hidden in place and never by the window
// manager.
class FormationEditor : public Windowing::PageForm {
public:
    static constexpr int KNone = -1;

    // Covers the teams page and the tab bar, and starts on the current team.
    // False when no page can be shown now, and the editor stays shut.
    bool Open();
    // Starts again on the current team, dropping whatever was not saved.
    void Refresh();
    // Sends all six teams, changed or not.
    void SaveFormation();

    // ---- From the rows and the list lines

    // Notes the row that shows this team from now on, and gives the ids that it is to show.
    const std::vector<int32_t>& AddDataDic(int team, SlotRow& row);
    void OnPageExchange(int page);
    void ShowMarks(XItem& listCard) const;

    // ---- The taps (formation_editor_taps.cpp)

    void OnSlotClick(int slot);
    void OnCardClick(int32_t id);
    void OnRemoveClick(int slot);
    void SetSelectedItem(int slot);
    // Nothing is selected.
    void ResetSavedRecord();

    void ListFields(Fields& fields) override;

    // The team in the centre.
    int mCurFormationIndex = 0;
    // The selected slot and the id of the selected list card. At most one of the two is set.
    int mCurSelectedIndex = KNone;
    int32_t mCurSelectedIdInThePackage = KNone;

    Ref<Carousel::Carousel> mCarousel;
    Ref<RecyclingList> mLVS;
    Ref<Text> mTeamName;

protected:
    FormationEditor(Msg::TItemType type, std::string pageLayout);

    // Paints the heading of the list.
    virtual void RefreshCardCount() = 0;
    // An override calls this.
    void OnFirstFrame() override;

    void SwitchTo(FormationEditor& other);

private:
    void OnShown() override;
    void OnHidden() override;

    void EventBack();
    void EventDetails();
    void EventUnequip();
    void EventEditName();

    void ResetData();
    std::vector<int32_t>& SynchronousData(int team);
    void SetTeamName();
    void RefreshPWR();
    void RefreshScrollRectPoint(int page);

    // These act on the team in the centre.
    int32_t IdAt(int slot) const;
    bool Uses(int32_t id) const;
    int GetXItemIndex(int32_t id) const;
    int32_t SelectedId() const;
    void HeroGoToBattle(int slot, int32_t id);
    void HeroExchangeInTheFormation(int slot, int otherSlot);
    void ResetHeroFormationSingle(int slot);
    void EmptySlotsOf(int32_t id);
    void Place(int32_t id, int slot);
    void SelectCard(int32_t id);
    void ResetSelectedIndexAndId();
    void ShowSelection() const;

    const Msg::TItemType mType;
    const std::string mPageLayout;

    // The draft: the ids, slot by slot, of each team that has had a row since the last Refresh. The others are as
    // saved.
    std::map<int, std::vector<int32_t>> mDicDicFormationUpIdSingle;
    // The row that each team had last. That of the team in the centre is still its own.
    std::map<int, Ref<SlotRow>> mDicFormationIndexList;

    Ref<Text> mPwr;
    std::vector<Ref<Image>> mListScrollRectPoint;
    Ref<Button> mBtnBack, mBtnDetails, mBtnUnequip, mBtnEditName;
};
