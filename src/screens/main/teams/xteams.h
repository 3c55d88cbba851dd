#pragma once

#include <string_view>
#include <vector>

#include "player/record.h"
#include "screens/main/editors/xedit_heroes.h"
#include "screens/main/editors/xedit_relics.h"
#include "screens/main/hub/hub_pane.h"
#include "screens/main/teams/xteam_formation.h"
#include "ui/lists/recycling_list.h"

class XCatelystSynthesis;

// The card hub's TEAMS pane: one of the six teams over the list of all heroes, and the two editors that cover it. The
// team that it shows is XRole::sCurFormationIndex.
class XTeams final : public HubPane {
public:
    static inline Ref<XTeams> sXTeams;

    // Makes the CARDS tab and this pane current, whatever is open.
    static void ShowPage();

    void RefreshInterfaceInfo() override;
    // After a team has changed: the list, the teams and the name.
    void RefreshTeams();
    // The teams and the name alone.
    void RefreshCarousel();
    void RefreshTeamName();
    void RefreshCardPackSize();

    void EventEditHeroes() { mXEditHeroes->Open(); }
    // Opens the editor of heroes or of relics with this slot selected. From the profile it comes to this page first.
    void EditSlot(Msg::TItemType type, int slot, TPosition from) const;
    // Empty while neither is open.
    Ref<FormationEditor> OpenEditor() const;

    void ListFields(Fields& fields) override;

    Ref<RecyclingList> mLVS;
    // The block that the list bound last; empty until the pane is first filled.
    Ref<XTeamFormation> mXTeamFormation;
    Ref<XEditHeroes> mXEditHeroes;
    Ref<XEditRelics> mXEditRelics;
    Ref<Text> mTeamName;
    Ref<Text> mTatleCardNum;

    // The sort pop-up has something chosen.
    bool mIsSort = false;

    // Kept for the relic details: whether they page through a team's relics, and those relics.
    bool mIsRelicsDetailsInFormation = false;
    ItemList mListRelicsInFormationItem;
    // The crafting windows that are open, one above the other.
    std::vector<Ref<XCatelystSynthesis>> mListXCatelystSynthesis;

private:
    // Of the hero count, while the pack holds them all.
    static constexpr std::string_view mColor = "#FFD366FF";

    void OnCreated() override { sXTeams = this; }
    void OnFirstFrame() override;

    Ref<Image> mSortIcon;
    Ref<Button> mBtnEditHeroes, mBtnSort, mBtnIncrease, mBtnTeamDetails, mBtnEditName;
};

// Lets a drag on a part of the pane that lies outside the list scroll it.
class XTeamsScrollRect final : public Component, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override { Forward(&ScrollView::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Forward(&ScrollView::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Forward(&ScrollView::OnEndDrag, event); }

    void ListFields(Fields& fields) override;

private:
    void Forward(void (ScrollView::*step)(const PointerEvent&), const PointerEvent& event) const;

    // A second view that follows the same drags, if the layout names one.
    Ref<ScrollView> mScrollRectForCalc;
    Ref<RecyclingList> mRecyclingList;
};
