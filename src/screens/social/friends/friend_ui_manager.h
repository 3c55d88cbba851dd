#pragma once

#include "player/record.h"
#include "screens/common/change_stamps.h"
#include "screens/common/pinned_header.h"
#include "screens/common/section_ruler.h"

// The sections of the friends page's list.
class PrefabNameRulerOfFriends final : public SectionRuler {
public:
    enum TPart : int { KPartFormation, ScrollSeperator1230, KReqFriends, ScrollSeperator1231, KFriends };

    PrefabNameRulerOfFriends();

private:
    std::vector<int> CountLines() override;
};

// The friends page, which is the inbox's second tab: one list with the search line, the requests that wait for an
// answer, and the friends. It follows changes while it is shown, and catches up by their stamps when it is shown again.
class FriendUIManager final : public Component {
public:
    static inline Ref<FriendUIManager> sInstance;

    // Only the title goes by it.
    static constexpr int KFriendMaxNum = 32;

    void RefreshUI();
    void RefreshUIByTime();
    // The supporter chooser has been open over this page, and has turned the player cards to its own use.
    void TakeCardsBack();
    // Shows and places the titles of the sections that have cards.
    void CalculateFrindTittle();

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override { RefreshUI(); }
    void OnShown() override;
    void OnHidden() override;
    void OnLateTick() override { CloseGapOfRequests(); }

    void StampChanges();
    void CloseGapOfRequests();

    ChangeStamps mEventTime;
    // The record of the login whose lists are shown. A new login brings new lists, and stamps nothing.
    RoleInfoPtr mShownRecord;

    Ref<RecyclingList> mLoopVS;
    // Those of the requests, and of the friends.
    Ref<Text> mTittle2, mTittle3;
    Ref<PinnedHeader> mXTitleHeadForEventTransfer2, mXTitleHeadForEventTransfer3;
    Ref<Node> mNobodyNote;
};
