#pragma once

#include "framework/events/event_args.h"
#include "player/record.h"
#include "screens/social/guild/common/guild_header.h"
#include "screens/social/guild/common/pooled_rows.h"
#include "screens/social/guild/pages/applications.h"
#include "screens/social/guild/pages/member_item.h"
#include "ui/windows/base_ui_form.h"

// A guild's detail page. Opened without data it shows the own guild with its applications, and follows its pushes.
// Given a clan it shows that one as it was given, with a button to join it.
class GuildUIForm final : public Windowing::PopUpForm, private GuildHeader {
public:
    GuildUIForm() : PopUpForm(Windowing::UIFormLucenyType::Pentrate) {}

    // Takes the place of the own guild page.
    void Display() override;
    // Keeps the mode and the guild.
    void Redisplay() override;

    using BaseUIForm::InitUIForm;
    // Takes a Msg::Clan.
    void InitUIForm(const Windowing::FormMessage& message) override;

    // Shows the own guild.
    void RefreshUI();

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnHidden() override;

    // ---- Painting (guild_ui_form.cpp)

    void ShowOtherGuild();
    void ShowMode(bool isOtherGuild);
    void ClearUI();
    void TopUIItem(Msg::Clan& clan);
    void UpdateCurPeoples(const Msg::ClanProfile& profile);
    void ShowMembers(const Msg::RoleBriefInfoList& members);
    void CreateMemberItem(const Msg::RoleBriefInfo& member, Node& section);
    void RemoveMemberItem(int64_t memberId);
    void SetShowMemberLayout(int rowCount);
    void CreateGuildEventItem(const Msg::ClanEvent& event);
    void IsShowEventsLayout(bool isShown);

    // ---- Taps and notifications (guild_ui_form_events.cpp)

    void AddButtonHandlers();
    void Back();
    void Join();
    void OnJoined();
    void Edit();
    void DeclineAll();

    void ListenForMode();
    void OnNewEvent(const NewGuildEvent& news);
    void OnApplicationAnswered(const GuildApplyEventOpt& answered);
    void OnMemberJoined(const GuildApplyOtherJoin& joined);
    void OnMemberLeft(const GuildOtherLeave& left);
    void OnProfileChanged();
    void OnTitlesChanged();
    void OnPlayerLeft();

    // The guild last given as data.
    Msg::Clan mOtherGuild;
    bool mIsLoockOtherGuild = false;
    PooledRows<MemberItem> mMemberItemArry{"Prefabs/Main/MemberItem"};
    PooledRows<GuildEventItem> mGuildEventItemArry{"Prefabs/Main/GuildEventItem"};

    Ref<Text> mTopLabel, mGuildDes, mGuildPeopleAndJoinType, mAddOtherBtnLabel;
    Ref<Button> mBackBtn, mEditorBtn, mSharedBtn, mLeaveBtn, mAkeyApply, mAddOtherBtn;
    Ref<Image> mAddOtherImages;
    Ref<Node> mGuildLeaderBtnCont;
    // The bar above the applications.
    Ref<Node> mAkeyItem;
    Ref<Node> mLayout, mEventsLayout, mLeaderLayout, mMemberLayout;
};
