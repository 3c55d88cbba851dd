#pragma once

#include "player/record.h"
#include "screens/main/teams/xteam_formation.h"
#include "ui/windows/base_ui_form.h"

// One player's record: rank, country, bio, guild, collection and teams. The player's own can be edited; another's
// offers what friends and guild officers can do. It shows the record that it was given and listens to nothing, so what
// is done here shows at its next opening. The resource bar stays in use above it.
//
//     Windowing::ShowForm<XPlayerProfile>()->InitUIForm(answer.roleinfo());
class XPlayerProfile final : public Windowing::PageForm {
public:
    static inline Ref<XPlayerProfile> sXPlayerProfile;

    // ---- What it shows (xplayer_profile.cpp)

    using BaseUIForm::InitUIForm;
    // Takes a Msg::RoleInfo.
    void InitUIForm(const Windowing::FormMessage& message) override;
    // The buttons that answer this player's friend request. Each InitUIForm hides them.
    void SetFriendRequest(bool isShown) { mParentFriendRequest->SetActive(isShown); }
    // The country, the bio and the invitation setting.
    void RefreshInfo(const Msg::RoleInfo& record);
    void RefreshTeamName(const Msg::Formation& team);

    void Display() override;
    void Redisplay() override;
    void Hiding() override;
    void ListFields(Fields& fields) override;

    RoleInfoPtr mRoleInfo;
    bool mIsCheckOneself = false;
    Ref<XTeamFormation> mXTeamFormation;

private:
    void OnCreated() override;

    void Refresh(const Msg::RoleInfo& record);
    void RefreshClan(const Msg::RoleInfo& record);
    void OpenGuildAndAddFriend() { ShowActionsOnOthers(true); }
    void CloseGuildAndAddFriend() { ShowActionsOnOthers(false); }
    void ShowActionsOnOthers(bool isShown);
    size_t GetOtherRoleCardSum() const;

    // ---- What it does (profile_actions.cpp)

    void AddEvents();
    void EventBack() { CloseUIForm(); }
    void EventCollection();
    void EventEditInfo();
    void EventGuild();
    void EventFriend();
    void EventInvite();
    void EventChangeTitle(bool isPromote);
    void EventKick();
    void EventTransfer();
    void AnswerFriendRequest(Msg::TRequestOpt answer);
    void ChangeTitleShowDialog(bool isPromote);

    // Whether an action may go on. Each shows its refusal; the server decides in the end.
    bool HasRecord() const;
    bool IsSomebodyElse() const;
    // Somebody else, seen by a member of a guild.
    bool IsJurisdiction1() const;
    // The same, and both are in one guild.
    bool IsJurisdiction() const;
    bool IsHaveJurisdictionChangeTitle(bool isPromote) const;
    bool IsKick() const;
    bool IsTransfer() const;

    static bool SelfIsHaveClan();
    bool OtherIsHaveClan() const { return mRoleInfo->clan().profile().id() > 0; }
    bool IsSameClan() const;

    bool mIsFriend = false;
    // The header of the guild search, which may lie under this window.
    Ref<Node> joinOrCreateGuildTopUIForm;

    Ref<ScrollView> mScrollRect;
    Ref<Text> mName, mLvExp, mFlagName, mIntro, mInvitation, mTeamName, mCollection;
    Ref<Image> mFillAmount, mFlagIcon, mInvitationIcon;
    Ref<Button> mBtnBack, mBtnEditInfo, mBtnCollection;

    Ref<Node> mParentGuild;
    Ref<Image> mClanHead, mClanFlag;
    Ref<Text> mClanName, mClanTags, mClanTitle, mClanMembers;
    Ref<Button> mBtnGuild;

    Ref<Button> mOptFriendBtn, mInviteGuildBtn;
    Ref<Text> mOptFriendBtnLabel;
    Ref<Node> mManagePlayer;
    Ref<Button> mPromoteBtn, mDemotionBtn, mKickBtn, mTransferBtn;

    Ref<Node> mParentFriendRequest;
    Ref<Button> mBtnAccept, mBtnDecline;
};
