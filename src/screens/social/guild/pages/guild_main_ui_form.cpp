/*
 * Shows the own guild's header above a column of chat and event rows, and sends chat lines. While
 * shown, the page listens to the notification centre: a new event fills one row, a header change
 * repaints the header, and the loss of the guild swaps the page for the join windows. While hidden
 * it hears nothing, so each showing rebuilds the column if the clan object is another one or the
 * change stamps report something missed.
 */
#include "screens/social/guild/pages/guild_main_ui_form.h"

#include "player/xrole.h"
#include "screens/social/guild/common/guild_painting.h"
#include "screens/social/guild/pages/guild_manager.h"
#include "screens/social/guild/pages/guild_ui_form.h"
#include "ui/ui.h"

REGISTER_COMPONENT(GuildMainUIForm);

namespace {

// A shorter column hangs from the top; from this many rows on it stands on its newest line.
constexpr int KRowsOfLongColumn = 7;

}  // namespace

void GuildMainUIForm::ShowMe() {
    Windowing::ShowForm<GuildMainUIForm>();
}

void GuildMainUIForm::ListFields(Fields& fields) {
    ListHeaderFields(fields);
    fields.Required(NAMED(mGuildOnlinePeople, mOpenGuildUIFormBtn, mGiftBtn, mChatBtn, mChatInputField));
    fields.Required(NAMED(mEventOrChatLyout));
}

void GuildMainUIForm::OnCreated() {
    using Id = NotificationMsg;
    mOpenGuildUIFormBtn->mOnClick.Add(this, &GuildMainUIForm::OpenDetails);
    mChatBtn->mOnClick.Add(this, &GuildMainUIForm::SendChat);
    mChatInputField->mOnSubmit.Add(this, &GuildMainUIForm::SendChat);
    // Stamping marks these notifications as dealt with, so that RefreshUIByTime rebuilds only for
    // later ones.
    mEventTime.Stamp({Id::CreateGuildSuccess, Id::NewGuildEvent, Id::ClanProfileNotifyToClan, Id::ClanOnlineNumsNotify,
                      Id::ClanOnLeavedNotifyToClan, Id::ClanOnJoinedNotifyToClan, Id::OnClanChangeToNull});
}

void GuildMainUIForm::OnShown() {
    using Id = NotificationMsg;
    UINotificationCenter& hub = UINotificationCenter::Instance();
    hub.AddEventHandler(Id::NewGuildEvent, this, &GuildMainUIForm::OnNewEvent);
    hub.AddEventHandler(Id::CreateGuildSuccess, this, &GuildMainUIForm::ClearUI);
    hub.AddEventHandler({Id::ClanProfileNotifyToClan, Id::ClanOnlineNumsNotify, Id::ClanOnJoinedNotifyToClan,
                         Id::ClanOnLeavedNotifyToClan},
                        this, &GuildMainUIForm::OnHeaderChanged);
    hub.AddEventHandler(Id::OnClanChangeToNull, this, &GuildMainUIForm::OnPlayerLeft);

    ClearUI();
    TopUIItem();
    // Compares the objects, not their contents. On the first showing mShownClan is empty, so the
    // column is built here.
    if (mShownClan != XRole::instance()->Clan()) RefreshUI();
    RefreshUIByTime();
    SetEventLayout();
}

void GuildMainUIForm::OnHidden() {
    UINotificationCenter::Instance().RemoveEventHandlers(this);
}

// A hidden page does not hear that the player was expelled.
void GuildMainUIForm::Redisplay() {
    PopUpForm::Redisplay();
    if (!XRole::instance()->HasClan()) OnPlayerLeft();
}

// ---- Painting

void GuildMainUIForm::TopUIItem() {
    if (PaintHeader(*XRole::instance()->Clan())) UpdateCurPeoples();
}

void GuildMainUIForm::UpdateCurPeoples() {
    const int32_t members = XRole::instance()->Clan()->profile().nums();
    mGuildOnlinePeople->SetText(Format("{0} {1}/{2}", LM::Get("CURRENT_MEMBERS"), members, Guild::KMaxMembers));
}

void GuildMainUIForm::ClearUI() {
    // Runs on each showing and after a guild is created. Rows go only if the clan has no events,
    // so a filled column survives being reopened.
    if (XRole::instance()->Clan()->events().events().empty()) mGuildMainEventItemArry.Clear();
}

void GuildMainUIForm::RefreshUI() {
    mGuildMainEventItemArry.Clear();
    mShownClan = XRole::instance()->Clan();
    for (const Msg::ClanEvent& event : mShownClan->events().events()) {
        // Applications get no row. OnNewEvent skips them too, so a rebuilt column and one that
        // grew event by event hold the same kinds of rows.
        if (event.eventtype() == Msg::EClanEvent_Application) continue;
        mGuildMainEventItemArry.Add(*mEventOrChatLyout).InitItem(event);
    }
    SetEventLayout();
}

void GuildMainUIForm::RefreshUIByTime() {
    if (mEventTime.TakeChanges()) RefreshUI();
}

void GuildMainUIForm::SetEventLayout() {
    const bool isLong = mGuildMainEventItemArry.Count() >= KRowsOfLongColumn;
    // Pivot y 1 is the top edge and 0 the bottom: 6 rows hang from the top and grow downwards, 7
    // stand on the bottom and grow upwards. The scroll position 0 below is the bottom end, where
    // the newest row lies.
    mEventOrChatLyout->SetPivot({0.5f, isLong ? 0 : 1});
    mEventOrChatLyout->GetInParents<ScrollView>()->SetVerticalNormalizedPosition(0);
}

// ---- Notifications

void GuildMainUIForm::OnNewEvent(const NewGuildEvent& news) {
    // Stamped before the check, so that an application, which changes no row, does not cause a
    // rebuild at the next showing.
    mEventTime.Stamp({NotificationMsg::NewGuildEvent});
    if (news.newEvent.eventtype() == Msg::EClanEvent_Application) return;

    auto& rows = mGuildMainEventItemArry;
    // With isMore set, the oldest row is reused and the column keeps its length; otherwise it
    // grows by one. An empty column has nothing to reuse, so it gets a new row in either case.
    GuildMainEventItem& row = news.isMore && !rows.IsEmpty() ? rows.RecycleOldest() : rows.Add(*mEventOrChatLyout);
    row.InitItem(news.newEvent);
    SetEventLayout();
}

void GuildMainUIForm::OnHeaderChanged() {
    using Id = NotificationMsg;
    mEventTime.Stamp({Id::ClanOnlineNumsNotify, Id::ClanProfileNotifyToClan, Id::ClanOnLeavedNotifyToClan,
                      Id::ClanOnJoinedNotifyToClan});
    TopUIItem();
}

void GuildMainUIForm::OnPlayerLeft() {
    mEventTime.Stamp({NotificationMsg::ClanOnLeavedNotifyToClan, NotificationMsg::OnClanChangeToNull});
    // Reached from the notification or from Redisplay. The rows belong to the guild just left and
    // must not greet the player in the next one.
    mGuildMainEventItemArry.Clear();
    GuildManager::ReplaceByJoinWindows(*this);
}

// ---- Taps

// The line shows when the server sends it back.
void GuildMainUIForm::SendChat() {
    const std::string line = mChatInputField->GetText();
    // The button and the input's submit both end here. An empty line is dropped, but one of blanks
    // is sent.
    if (line.empty()) return;
    mChatInputField->SetText("");
    XRole::instance()->ReqClanChat(line);
}

void GuildMainUIForm::OpenDetails() {
    CloseMe(*this);
    Windowing::ShowForm<GuildUIForm>();
}
