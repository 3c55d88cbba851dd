/*
 * Runs the game's connection and player state without a screen, one frame at a time, against a
 * server on a given port. The constructor points the shared server address at that port and sets
 * up the little that the singletons need. Requests() then pairs the type of an answer with a
 * function that sends the matching request through XRole. These functions read the player's state
 * at the moment they are sent, so they belong after LogIn, which takes turns between the caller's
 * server work and Frame() until the login is over.
 */
#include "fuzz/bare_client.h"

#include <thread>

#include "data/cfg_mgr.h"
#include "framework/scenes/scene_hub.h"
#include "framework/util/server_address.h"
#include "net/main_client.h"
#include "player/xrole.h"
#include "support/server/raw_client.h"
#include "ui/windows/xcanvas.h"

namespace Fuzzing {
namespace {

using Support::Make;

constexpr int32_t KExpCard = 300070;
constexpr int32_t KCrystal = 200020;
constexpr int32_t KHeroPack = 101;
// The EndBattleR text in the table below repeats this number as its battleId, so the two have to
// change together.
constexpr int32_t KFirstStage = 101001;
constexpr int64_t KResident = 1003;
constexpr int64_t KInvitableResident = 1011;
constexpr int64_t KOpenClan = 3;
constexpr int64_t KApplicationClan = 2;

// The overrides are empty, so a change of scene that the game asks for ends here and loads
// nothing.
class NoScenes final : public Obrim::SceneHub {
    void GotoLoginOrMain() override {}
    void GotoMain(Obrim::TransitionType) override {}
    void GotoBattle(Obrim::TransitionType) override {}
};

XRole& Role() {
    return *XRole::instance();
}

// Counted from the newest; a blank one when there are too few.
ItemPtr Hero(size_t place) {
    // The list is read anew at each call, so a place is not tied to a card: once an answer has
    // changed the list, Hero(0) may be another hero.
    const ItemList heroes = Role().GetItemsByItemType(Msg::EHero);
    // With five heroes, place 0 is index 4 and place 2 is index 2. The size check has to come
    // first, since the unsigned subtraction would wrap when there are too few.
    return place < heroes.size() ? heroes[heroes.size() - 1 - place] : std::make_shared<Msg::Item>();
}

// Gives a copy. An empty list yields a default message, so the request that uses it still goes
// out, with blank fields.
template <class Message>
Message FirstOf(const std::vector<std::shared_ptr<Message>>& rows) {
    return rows.empty() ? Message() : *rows.front();
}

Msg::ClanProfile Profile() {
    return Make<Msg::ClanProfile>("Name: 'Lanterns' UpperTag: 'LAN' Nation: 1");
}

}  // namespace

const std::vector<BareClient::Request>& BareClient::Requests() {
    // Built once, at the first call. The order matters, because later entries use what earlier
    // ones brought about: the clan is joined before the chat and the leave, and the leave comes
    // before the creation of an own clan, whose name is then searched for.
    static const std::vector<Request> KRequests{
        {Msg::TheUpgradeItemA, [] { Role().ReqUpgradeItem(Hero(0), {Hero(1)->id()}, {KExpCard}); }},
        {Msg::TheAwakenHeroA, [] { Role().ReqAwakenHero(Hero(0)->id(), Hero(1)->id()); }},
        {Msg::TheEvolveItemA, [] { Role().ReqEvolveItem(KCrystal, Msg::ECatalyst); }},
        {Msg::TheSellItemsA, [] { Role().ReqSellItems(Msg::EHero, {Hero(2)->id()}); }},
        {Msg::TheOpenChestA, [] { Role().ReqOpenChest(KHeroPack); }},
        {Msg::TheChooseGiftLeaderA, [] { Role().ReqChooseGiftLeader(1); }},
        {Msg::TheBuyPveEnergyA, [] { Role().ReqBuyPveEnergy(1); }},
        {Msg::TheAddCardPackSizeA, [] { Role().ReqAddCardPackSize(); }},
        {Msg::TheChangeEnergyA, [] { Role().ReqChangeEnergy(Msg::EPVE_Energy); }},
        {Msg::TheRefreshEventShopA, [] { Role().ReqRefreshEventShop(Msg::EEventShop_Gear); }},
        {Msg::TheBuyEventGoodA,
         [] { Role().ReqBuyEventGood(CfgMgr::GetTable<Config::event_goods>()->records(0).id(), 1); }},
        {Msg::TheChangeFormationA,
         [] {
             // In the list given here the newest hero has the fifth place, and the four before it
             // are 0.
             Role().ReqChangeFormation(Msg::EHero, FormationIds(KFormationCount, {0, 0, 0, 0, Hero(0)->id()}));
         }},
        {Msg::TheChangeFormationNameA, [] { Role().ReqChangeFormationName(1, "Night Shift"); }},
        {Msg::TheRoleRenameA, [] { Role().ReqRoleRename("Ada"); }},
        {Msg::TheChangeRoleInfoA, [] { Role().ReqChangeRoleInfo(1, "Hello", 1); }},
        {Msg::TheAdminAddGemsA, [] { Role().ReqAdminAddGems(Make<Msg::AdminAddGemsR>("destPlayerID: 1014 gem: 5")); }},
        {Msg::TheSupporterListA, [] { Role().ReqSupporterList(); }},
        {Msg::TheStartBattleA, [] { Role().ReqStartBattle(KFirstStage, 0); }},
        {Msg::TheEndBattleA, [] { Role().ReqEndBattle(Make<Msg::EndBattleR>("battleId: 101001 win: 1")); }},
        {Msg::TheOtherRoleInfoA, [] { Role().ReqOtherRoleInfo(KResident, ""); }},
        {Msg::TheReqAddFriendA, [] { Role().AddFriend(KResident); }},
        {Msg::TheDealRequestEventA, [] { Role().DealRequestEvent(FirstOf(Role().ReqFriendList()), Msg::ERO_Agree); }},
        {Msg::TheMailListA, [] { Role().ReqMailList(); }},
        {Msg::TheRecvMailA, [] { Role().ReqRecvMail(FirstOf(Role().mMails), Msg::ERO_Open); }},
        {Msg::TheRecvMailAllA, [] { Role().ReqRecvALLMail(); }},
        {Msg::TheClanRecommendListA, [] { Role().ReqClanRecommendList(-1); }},
        {Msg::TheClanInfoA, [] { Role().ReqClanInfo(KOpenClan); }},
        {Msg::TheClanJoinA, [] { Role().ReqClanJoin(KOpenClan); }},
        {Msg::TheClanChatA, [] { Role().ReqClanChat("Hello"); }},
        {Msg::TheClanLeaveA, [] { Role().ReqClanLeave(Role().ClanID()); }},
        {Msg::TheClanCreateA, [] { Role().ReqClanCreate(Profile()); }},
        {Msg::TheClanEditProfileA, [] { Role().ReqClanEditProfile(Profile()); }},
        {Msg::TheClanSearchA, [] { Role().ReqClanSearch(Profile().name()); }},
        {Msg::TheClanInviteA, [] { Role().ReqClanInvite(KInvitableResident); }},
        {Msg::TheClanResponseApplyA, [] { Role().ReqClanResponseApply(1, Msg::ERO_Agree); }},
        {Msg::TheClanChangeTitleA, [] { Role().ReqClanChangeTitle(KInvitableResident, Msg::EViceLeader); }},
        {Msg::TheClanKickA, [] { Role().ReqClanKick(KResident); }},
        {Msg::TheClanChangeLeaderA, [] { Role().ReqClanChangeLeader(KInvitableResident); }},
        {Msg::TheClanApplyToJoinA, [] { Role().ReqClanApplyToJoin(KApplicationClan, "Let me in"); }},
    };
    return KRequests;
}

// The application is a member with its own initializer, so the engine is already up when this body
// creates the canvas. The address is shared state: the client constructed last decides where
// connections go.
BareClient::BareClient(uint16_t serverPort) {
    sGameServer = ServerAddress{.mPort = serverPort};
    CfgMgr::SupplyTranslator();
    Obrim::SceneHub::Install(std::make_shared<NoScenes>());
    Engine::Instantiate("Prefabs/Main/Canvas", nullptr);
    // Called for its effect, so that the player state exists before the first frame.
    Role();
    // Replaced with an empty function, so whatever the connection starts through this hook does
    // nothing here.
    MainClient::instance()->mRecover = [] {};
}

// Waits for a pending connection attempt to end before it steps. Otherwise the number of frames
// that a login takes would depend on how fast the machine connects.
void BareClient::Frame() {
    while (MainClient::instance()->IsConnecting()) std::this_thread::yield();
    mApplication.Step();
}

void BareClient::LogIn(const std::function<void()>& serve) {
    constexpr int KMostFrames = 100;
    Role().Relogin(XRole::TLoginFrom::ELoginFrom_CurPos);
    for (int frame = 0; Role().IsLoggingIn(); ++frame) {
        // Frames 0 to 99 run undisturbed. From frame 100 on the connection is cut, but the loop
        // goes on until the role itself notices and stops logging in. A return therefore does not
        // tell whether the login succeeded.
        if (frame >= KMostFrames) MainClient::instance()->Disconnect();
        // Comes before the frame, so that what it delivers is there for the step that follows.
        serve();
        Frame();
    }
}

}  // namespace Fuzzing
