#pragma once

#include "screens/common/pooled_page.h"
#include "screens/main/teams/slot_row.h"
#include "ui/lists/drag_splitter.h"

class XTeamFormation;

// The row of a team's five heroes, on the teams page, in the hero editor and in the profile.
class XHeroFormationItem final : public SlotRow, public IDragHandler {
public:
    // Connects the slots to what a tap does at mTPosition.
    void OnClick();
    // Shows the team with this index.
    void ScrollCellIndex(int index);
    // Its page has come to the centre, which makes its team the current one.
    void OnPageExchange(int page);

    void ShowSlot(int slot, int32_t id) override;
    void ShowSelection(int selectedSlot, bool wasSlotTapped) override;

    // A mostly vertical drag scrolls the view around the block; any other turns the carousel.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { mDrags.Move(event); }
    void OnEndDrag(const PointerEvent& event) override { mDrags.End(event); }

    void ListFields(Fields& fields) override;

    TPosition mTPosition = TPosition::ENone;

private:
    bool IsInEditor() const { return mTPosition == TPosition::EditHeroesInterface; }
    // The block that holds it now; empty in the editor.
    Ref<XTeamFormation> Block() const;
    RoleInfoPtr ViewedPlayer() const;

    void AddEventEditHeroes();
    void AddEventTeams();
    void AddEventForLookOtherHeroes();
    void ResetSibling();

    FormationPtr mMsgFormation;
    Ref<Node> mLeader;
    Ref<Node> mPrompt;
    std::vector<Ref<Node>> mListPlus;
    DragSplitter mDrags;
};

// A carousel page that shows one team's heroes for one of the row's three hosts.
class HeroRowPage : public PooledPage<XHeroFormationItem> {
protected:
    explicit HeroRowPage(TPosition host) : PooledPage("Prefabs/Main/heroFormationItem"), mHost(host) {}

private:
    void BindContent(XHeroFormationItem& row) override;
    void OnContentCentred(XHeroFormationItem& row) override { row.OnPageExchange(ItemID); }
    void OnContentTapped(XHeroFormationItem& row) override { row.OnClick(); }

    const TPosition mHost;
};

class XTeamFormationPageItem final : public HeroRowPage {
public:
    XTeamFormationPageItem() : HeroRowPage(TPosition::TeamInterface) {}
};

class XEditHeroesFormationPageItem final : public HeroRowPage {
public:
    XEditHeroesFormationPageItem() : HeroRowPage(TPosition::EditHeroesInterface) {}
};

class XPlayerProfilePageItem final : public HeroRowPage {
public:
    XPlayerProfilePageItem() : HeroRowPage(TPosition::EPlayerProfile) {}
};
