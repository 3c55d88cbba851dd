/*
 * Paints one player's record and switches the parts that depend on whose it is. InitUIForm is the
 * entry: it stores the record, chooses between the player's own view and another's, paints through
 * Refresh, then opens the team view, which reports the team on show to RefreshTeamName. Display,
 * Redisplay and Hiding raise and lower the top bar with the window. RefreshInfo also runs alone,
 * after the player has saved an edit.
 */
#include "screens/social/profile/xplayer_profile.h"

#include "data/x_consts.h"
#include "player/xrole.h"
#include "screens/common/top_bar.h"
#include "screens/main/hub/dravel.h"
#include "screens/social/guild/common/guild_painting.h"
#include "screens/social/profile/country.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XPlayerProfile);

using Obrim::Translator;

void XPlayerProfile::ListFields(Fields& fields) {
    fields.Required(NAMED(mScrollRect, mName, mLvExp, mFillAmount, mFlagIcon, mFlagName, mIntro));
    fields.Required(NAMED(mInvitationIcon, mInvitation, mTeamName, mXTeamFormation, mCollection));
    fields.Required(NAMED(mBtnBack, mBtnEditInfo, mBtnCollection));
    fields.Required(NAMED(mParentGuild, mClanHead, mClanFlag, mClanName, mClanTags, mClanTitle, mClanMembers));
    fields.Required(NAMED(mBtnGuild, mOptFriendBtn, mOptFriendBtnLabel, mInviteGuildBtn));
    fields.Required(NAMED(mManagePlayer, mPromoteBtn, mDemotionBtn, mKickBtn, mTransferBtn));
    fields.Required(NAMED(mParentFriendRequest, mBtnAccept, mBtnDecline));
}

void XPlayerProfile::OnCreated() {
    sXPlayerProfile = this;
    // Connected before InitUIForm calls OpenProfile, so that the first team shown already reaches
    // the label.
    mXTeamFormation->mOnTeamShown.Add(this, &XPlayerProfile::RefreshTeamName);
    AddEvents();
}

// ---- Among the other windows

void XPlayerProfile::Display() {
    PageForm::Display();
    TopBar::Raise(*this);
    // Searched for until it is found, then kept for Hiding.
    if (!joinOrCreateGuildTopUIForm) joinOrCreateGuildTopUIForm = Node::FindInScene("JoinOrCreateGuildTopUIForm");
}

void XPlayerProfile::Redisplay() {
    PageForm::Redisplay();
    TopBar::Raise(*this);
}

void XPlayerProfile::Hiding() {
    PageForm::Hiding();
    TopBar::Lower(*this);
    // Hiding runs when another window covers this one as well as when it closes; a window still on
    // the stack is only covered. The team view must then stay in its profile state, because
    // Redisplay does not open it again.
    const bool isOnlyCovered = Windowing::UIManager::GetInstance()->IsOnStack(*this);
    if (isOnlyCovered) return;
    mXTeamFormation->LeaveProfile();
    if (joinOrCreateGuildTopUIForm) joinOrCreateGuildTopUIForm->SetAsLastSibling();
}

// ---- Painting

void XPlayerProfile::InitUIForm(const Windowing::FormMessage& message) {
    const XRole& role = *XRole::instance();
    // The cast gives a second owner of the same record, not a copy. The record is dereferenced on
    // the next line, so the message must carry a Msg::RoleInfo.
    mRoleInfo = std::const_pointer_cast<Msg::RoleInfo>(message.As<Msg::RoleInfo>());
    mIsCheckOneself = mRoleInfo->id() == role.RoleInfo()->id();
    // A caller that wants the request buttons has to call SetFriendRequest(true) after this
    // method, not before it.
    SetFriendRequest(false);
    mBtnEditInfo->SetActive(mIsCheckOneself);

    size_t cards = 0;
    if (mIsCheckOneself) {
        CloseGuildAndAddFriend();
        // The player's own total comes from the hub's card lists, so Dravel must exist by now;
        // another player's is worked out from their record.
        cards = Dravel::sDravel->mListPackageHeroCard.size() + Dravel::sDravel->mListPackageRelicsCard.size();
    } else {
        OpenGuildAndAddFriend();
        cards = GetOtherRoleCardSum();
        // The label and EventFriend both go by this flag, so they agree on adding or deleting. It
        // is not updated for the player's own record, where EventFriend stops before reading it.
        mIsFriend = role.GetRoleBriefInfoByRoleInfoID(mRoleInfo->id()) != nullptr;
        mOptFriendBtnLabel->SetText(mIsFriend ? Translator::Get("DEL_FRIEND", "DEL FRIEND")
                                              : Translator::Get("ADD_FRIEND", "ADD FRIEND"));
    }
    mCollection->SetText(Format(Translator::Get("COLLECTIONFMT", "COLLECTION({0})"), cards));

    Refresh(*mRoleInfo);
    // A null record stands for the player's own teams.
    mXTeamFormation->OpenProfile(mIsCheckOneself ? nullptr : mRoleInfo);
    // Resets the scroll position, which would otherwise stay where the previous record was left.
    mScrollRect->SetVerticalNormalizedPosition(1);
}

void XPlayerProfile::ShowActionsOnOthers(bool isShown) {
    mManagePlayer->SetActive(isShown);
    mOptFriendBtn->SetActive(isShown);
    mInviteGuildBtn->SetActive(isShown);
}

size_t XPlayerProfile::GetOtherRoleCardSum() const {
    XRole& role = *XRole::instance();
    // Never used by name, but it must live across both queries below, so that they count the shown
    // player's cards and not those of the player on this device.
    const ViewedPlayer view(mRoleInfo);
    const ItemList heroes = role.GetSortedListByItemType(Msg::EHero, TSortType::Power, TSortOrder::EDesc);
    return heroes.size() + role.GetItemsByItemType(Msg::EGear).size();
}

void XPlayerProfile::Refresh(const Msg::RoleInfo& record) {
    mName->SetText(record.name());
    const Growth::PlayerLevel rank = XRole::CalLevelAndExp(record.exp());
    mLvExp->SetText(Format(Translator::Get("RANK_XPFMT", "RANK {0}{1}/{2}XP"), ToText(rank.mLevel) + "  ",
                           rank.mRemainExp, ToText(rank.mNeedExp) + " "));
    // The bar shows progress within the current rank: 30 of 120 fills it to 0.25. Without the
    // casts, integer division would give 0 until the rank was complete.
    mFillAmount->SetFill(static_cast<float>(rank.mRemainExp) / static_cast<float>(rank.mNeedExp));
    RefreshInfo(record);

    // OtherIsHaveClan reads mRoleInfo and not the argument, so InitUIForm has to store the record
    // before it calls Refresh.
    mParentGuild->SetActive(OtherIsHaveClan());
    if (OtherIsHaveClan()) RefreshClan(record);
}

void XPlayerProfile::RefreshInfo(const Msg::RoleInfo& record) {
    constexpr Color KWelcome{0.4f, 0.9f, 0.45f, 1};
    constexpr Color KUnwelcome{1, 0.35f, 0.3f, 1};

    ShowCountry(record.nationindex(), *mFlagIcon, *mFlagName);
    const std::string noIntro = Translator::Get("NO_INTRODUCTION", " {0} has not written their bio yet.");
    mIntro->SetText(record.intro().empty() ? Format(noIntro, record.name()) : record.intro());

    const bool canBeInvited = record.canbeinvitebyclan() != 0;
    mInvitationIcon->SetColor(canBeInvited ? KWelcome : KUnwelcome);
    // Index 1 is the setting that allows invitations, the same order that XEditProfile uses.
    mInvitation->SetText(XConsts::InvitationType[canBeInvited ? 1 : 0]);
}

void XPlayerProfile::RefreshClan(const Msg::RoleInfo& record) {
    const Msg::ClanProfile& guild = record.clan().profile();
    mClanName->SetText(guild.name());
    mClanTags->SetText(guild.uppertag());
    mClanFlag->SetSprite(Guild::FlagOf(guild.nation()));
    mClanHead->SetSprite(Guild::IconOf(guild.iconindex()));

    const RepeatedRows<Msg::RoleBriefInfo>& members = record.clan().members().briefinfos();
    // The title is found through the guild's member list, in the entry with this player's id.
    for (const Msg::RoleBriefInfo& member : members) {
        if (member.id() == record.id()) mClanTitle->SetText(Guild::TitleText(member.title()));
    }
    mClanMembers->SetText(Format("{0}/{1}", members.size(), Guild::KMaxMembers));
}

void XPlayerProfile::RefreshTeamName(const Msg::Formation& team) {
    mTeamName->SetText(ToUpper(team.name()));
}
