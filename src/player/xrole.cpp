/*
 * Holds the player's own record and, for a while, another player's that queries read in its place,
 * stamps changes for screens that look later, and ties the server's pushes to handler methods.
 * OnCreated has to run before SetRoleInfo or Send, because both use the client pointer that it
 * sets. Each new own record registers the push handlers again.
 */
#include "player/xrole.h"

#include "framework/debug/xdebug.h"
#include "framework/text/translator.h"
#include "framework/util/data_dirty.h"
#include "framework/util/xtools.h"
#include "player/request.h"
#include "ui/effects/animation_effect.h"

namespace {

// TakeChange answers false for an id without a stamp. These ids have one from creation, so a
// screen whose seen stamp is still 0 finds a change on its first look.
constexpr std::array KStampsFromTheStart{
    NotificationMsg::EditorGuild,
    NotificationMsg::NewGuildEvent,
    NotificationMsg::ClanOnLeavedNotifyToClan,
    NotificationMsg::CreateGuildSuccess,
    NotificationMsg::ClanOnJoinedNotifyToClan,
    NotificationMsg::OnClanChangeToNull,
    NotificationMsg::REQFRIENDEVENT,
    NotificationMsg::DelFriend,
    NotificationMsg::NewFriend,
};

}  // namespace

void XRole::OnCreated() {
    ComponentSingleton::OnCreated();
    mMainClient = MainClient::instance();
    mMainClient->mRecover = WhileAlive(this, [this] { OnConnectionLost(); });
    XDebug::Log("XRole Awake");
    GetNode().KeepAcrossScenes();

    const int64_t now = Obrim::XTools::GetCurTimeStamp();
    for (const NotificationMsg id : KStampsFromTheStart) {
        mEventTime[id] = now;
    }
}

void XRole::SetRoleInfo(const Msg::RoleInfo& info) {
    mRoleInfo = PlayerRecord(CopyOf(info));
    RefreshPveEnergyByLevel();
    UINotificationCenter::Instance().PostNotification(NotificationMsg::GOLD);
    UINotificationCenter::Instance().PostNotification(NotificationMsg::GEM);
    SetMainHandler();
    // Until the whole inbox has come again, a push of new mails raises only the count, and a claim
    // fetches the list first.
    isNeedRefreshInbox = true;
    // The card lists show rows of the old record, which may have missed an answer.
    for (const Msg::TItemType type : {Msg::EHero, Msg::EGear, Msg::ELoot}) DataDirty::SetDirtyByType(type);
}

RoleInfoPtr XRole::OtherRoleInfo() const {
    return mOtherRoleInfo ? mOtherRoleInfo->Info() : nullptr;
}

void XRole::SetOtherRoleInfo(RoleInfoPtr info) {
    mOtherRoleInfo.reset();
    if (!info) return;
    mOtherRoleInfo.emplace(std::move(info));
    // The caches are keyed by item type and id, which do not tell whose card it is, so the stats
    // of the player viewed before must go. After a null record they stay until the next one is
    // set.
    mOtherItemDynamicDataCaches = {};
}

int64_t XRole::CurServerTime() const {
    // The cast drops the fraction: with 1000 and 50.0 stored at login, a Now of 62.7 gives 1012.
    return mLoginServerTime + static_cast<int64_t>(Time::Now() - mLoginClientTime);
}

void XRole::LogErr(int32_t err, const std::string& errStr) {
    if (err != 0) AnimationEffect::ShowTips(LM::Get(errStr));
}

// With a stamp of 100 and a seen one of 90 this answers true and moves the seen one to 100; the
// next call answers false until a later stamp. Each caller keeps its own copy, so one screen's
// look does not hide the change from another.
bool XRole::TakeChange(NotificationMsg id, int64_t& seenStamp) const {
    const auto stamp = mEventTime.find(id);
    if (stamp == mEventTime.end() || stamp->second <= seenStamp) return false;
    seenStamp = stamp->second;
    return true;
}

void XRole::Stamp(NotificationMsg id) {
    mEventTime[id] = Obrim::XTools::GetTimeStamp();
}

void XRole::Post(NotificationMsg id, const EventArgs& args) {
    UINotificationCenter::Instance().PostNotification(id, this, args);
}

void XRole::Send(const google::protobuf::Message& message) {
    Requests::LogSendMsg(message);
    mMainClient->SendBMsg(Packer::PackMsg(message));
}

// The push type, deduced from the handler's parameter, is the key, so listening again replaces the
// entry instead of adding a second. SetMainHandler relies on this, as it runs with every new
// record.
template <class Push>
void XRole::ListenFor(void (XRole::*handler)(const Push&)) {
    mMainClient->OpFuncs[Messages::TypeOf<Push>()] = WhileAlive(
        this, [this, handler](const std::string& payload) { (this->*handler)(Requests::Receive<Push>(payload)); });
}

void XRole::SetMainHandler() {
    ListenFor(&XRole::HandleNewMailNotify);
    ListenFor(&XRole::HandleBattleActivity);
    ListenFor(&XRole::HandleClanOnJoinedNotifyToPlayer);
    ListenFor(&XRole::HandleClanOnJoinedNotifyToClan);
    ListenFor(&XRole::HandleClanOnLeavedNotifyToClan);
    ListenFor(&XRole::HandleClanEventNotifyToClan);
    ListenFor(&XRole::HandleClanChangeTitleNotifyToClan);
    ListenFor(&XRole::HandleClanProfileNotifyToClan);
    ListenFor(&XRole::HandleClanOnlineNumsNotify);
    ListenFor(&XRole::HandleClanChangeLeaderNotifyToClan);
    ListenFor(&XRole::HandleRequestEvent);
    ListenFor(&XRole::HandleNewFriendNotify);
    ListenFor(&XRole::HandleDelFriendNotify);
    ListenFor(&XRole::HandleEventChestChangeNotify);
}

// The initializer must read the earlier record before the body replaces it. Nested objects have to
// end in reverse order, so that the inner one brings back the outer one's player.
ViewedPlayer::ViewedPlayer(RoleInfoPtr record) : mPrevious(XRole::instance()->OtherRoleInfo()) {
    XRole::instance()->SetOtherRoleInfo(std::move(record));
}

ViewedPlayer::~ViewedPlayer() {
    XRole::instance()->SetOtherRoleInfo(mPrevious);
}
