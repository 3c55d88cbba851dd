#pragma once

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "data/player_progress.h"
#include "data/rules/growth.h"
#include "data/tables/rows.h"
#include "engine/engine.h"
#include "framework/events/notification_center.h"
#include "framework/scenes/component_singleton.h"
#include "player/player_types.h"
#include "player/record.h"
#include "player/reply.h"

class MainClient;
template <class Answer>
struct RequestSteps;

// The client's one copy of the player, for the whole run: the record that the server sent at login, the lists fetched
// after it, and the context of the coming battle. Every request of the game starts here. A request locks the screen
// until its answer has been applied, and then tells its Reply; a refusal shows its toast and changes nothing.
//
// A part that the record lacks reads as empty or 0, and a row that is not found as none. See record.h on keeping rows.
class XRole : public Obrim::ComponentSingleton<XRole>, public PlayerProgress {
public:
    // ---- The record (xrole.cpp)

    // The record in use, which every query reads: the viewed player's while there is one, else the own. Never none.
    RoleInfoPtr RoleInfo() const { return Record().Info(); }
    const Msg::RoleExtendInfo& ExtendInfo() const { return Record()->extend_info(); }
    // Replaces the own record, as a login does.
    void SetRoleInfo(const Msg::RoleInfo& info);

    // The viewed player. It is set and reset within one call; ViewedPlayer, below, does both.
    RoleInfoPtr OtherRoleInfo() const;
    void SetOtherRoleInfo(RoleInfoPtr info);

    // Seconds since 1970, by the server's clock.
    int64_t CurServerTime() const;

    // Shows the text of an answer's error key as a toast, unless `err` is 0.
    static void LogErr(int32_t err, const std::string& errStr);

    // When each kind of state last changed, in seconds since 1970, for screens that were hidden at the time.
    std::map<NotificationMsg, int64_t> mEventTime;
    // Whether a stamp is later than the screen's own copy of it, which is then brought up to date.
    bool TakeChange(NotificationMsg id, int64_t& seenStamp) const;

    // The number on the inbox badge may have changed.
    Handlers<> mOnInboxChanged;

    // ---- Login (login.cpp)

    enum class TLoginFrom { ELoginFrom_LoginScene, ELoginFrom_CurPos };

    // Starts the login sequence, unless one is running.
    void Relogin(TLoginFrom loginFrom);
    bool IsLoggingIn() const { return mIsLoggingIn; }

    // The progress of the login, 0 to 1.
    float mNextFill = 0;
    bool mIsLoginSuccess = false;
    bool mHasEverLogined = false;

    // ---- Currencies, items and energies (items/counts.cpp). Each change posts its notification.

    // The amount of a currency, the player's level or exp, or the count of one loot.
    int32_t GetItemNum(Msg::TItemType type, int32_t id = 0) const;
    void SetItemNum(Msg::TItemType type, int32_t id, int32_t num);
    // A card or stack that is not held yet is stored as a copy of `item`. Only stacks can do without one.
    void AddItemNum(Msg::TItemType type, int32_t id, int32_t delta, const Msg::Item* item = nullptr);
    void SubItemNum(Msg::TItemType type, int32_t id, int32_t delta);
    void AddAwardItemList(const RepeatedRows<Msg::AwardItem>& awards);
    // A row for showing an award; it is not stored.
    static ItemPtr CreateTempItemByAwardItem(const Msg::AwardItem& award);

    static Growth::PlayerLevel CalLevelAndExp(int32_t exp);
    void RecalRemainExp();

    EnergyPtr GetEnergy(Msg::TItemType type) const;
    void SetEnergy(const Msg::Energy& energy);
    void RefreshPveEnergyByLevel();
    // Seconds until the next point of stamina; 0 when it is due.
    float GetPveEnergyAddTime() const;
    std::string GetPveEnergyAddTimeFullStr() const;

    // ---- Item lists and stats (items/lists.cpp)

    // In record order; empty for a type that has no list.
    ItemList GetItemsByItemType(Msg::TItemType type) const;
    int GetItemCount(Msg::TItemType type) const { return ItemRows(type).size(); }
    ItemPtr GetItem(Msg::TItemType type, int32_t id) const;
    ItemPtr FindHasedItem(Msg::TItemType type, int32_t id) const { return GetItem(type, id); }
    // The owned row, or else a blank one of level 1 and count 0 whose static id is `id`.
    ItemPtr GetItemAnyway(Msg::TItemType type, int32_t id) const;
    static ItemRow _GetStaticItem(int32_t staticId);

    // Until the guide's power-up is done, its feeding hero is left out, or put first with `contained99993`.
    ItemList GetSortedListByItemType(Msg::TItemType type, TSortType sortType, TSortOrder order,
                                     const ItemFilter& match = {}, bool contained99993 = false);

    // Newly computed.
    static ItemDynamicDataPtr GetDynamicData(const ItemPtr& item);
    // The same for the slots of a team. An id that is not owned counts as an empty slot, and is left out.
    std::vector<ItemDynamicDataPtr> GetSlotStats(Msg::TItemType type, const SlotIds& ids) const;
    // As they were when first asked for or last refreshed; a sorted list refreshes its type.
    ItemDynamicDataPtr GetDynamicDataFromCache(const ItemPtr& item);
    void RefreshDyanmicData(const ItemPtr& item);
    void RefreshItemDyanmicDataCache(Msg::TItemType type);

    // A relic's description with its stats filled in.
    static std::string GetGearDesc(const ItemPtr& relic);

    // ---- Growth and sale (items/growth.cpp). A loot's id stands in `eatLoots` once for each unit fed.

    Growth::FeedExp GetHeroOrGearExpProvided(const Msg::Item& curItem, std::span<const int32_t> eatHeroOrGeares,
                                             std::span<const int32_t> eatLoots) const;
    static int32_t GetHeroOrGearNextExp(const Msg::Item& item);
    static Growth::CardLevel GetHeroUpToLevel(const Msg::Item& item, int32_t expAdded);
    static Growth::CardLevel GetGearUpToLevel(const Msg::Item& item, int32_t expAdded);
    static int32_t GetAwakenMoney(const Msg::Item& item);
    static int32_t GetEvolveMoney(const Msg::Item& item);

    void ReqUpgradeItem(const ItemPtr& curItem, const std::vector<int32_t>& eatItemes,
                        const std::vector<int32_t>& eatLoots, Reply<Msg::UpgradeItemA> reply = {});
    void ReqAwakenHero(int32_t id, int32_t sacrifiedId, Reply<Msg::AwakenHeroA> reply = {});
    // Evolves a hero or relic, or crafts one catalyst.
    void ReqEvolveItem(int32_t id, Msg::TItemType type, Reply<Msg::EvolveItemA> reply = {});
    void ReqSellItems(Msg::TItemType type, const std::vector<int32_t>& ids, Reply<Msg::SellItemsA> reply = {});

    // ---- Chests, stamina and event shops (items/purchases.cpp)

    ChestItemPtr GetChestItem(int32_t groupId) const;
    std::vector<ChestItemPtr> GetActiveEventChestList() const;
    bool CanShowBasePackNewbieRect() const;
    void InsertOrUpdateChestItem(const Msg::ChestItem& chest);

    void ReqOpenChest(int32_t id, Reply<Msg::OpenChestA> reply = {});
    // `index` is a position in XGameConfig::KNewbieHeroSingleChest.
    void ReqChooseGiftLeader(int32_t index, Reply<Msg::ChooseGiftLeaderA> reply = {});
    void ReqBuyPveEnergy(int32_t id, Reply<Msg::BuyPveEnergyA> reply = {});
    void ReqAddCardPackSize(Reply<Msg::AddCardPackSizeA> reply = {});
    void ReqChangeEnergy(Msg::TItemType type, Reply<Msg::ChangeEnergyA> reply = {});

    // By the server's clock; 0 for a shop that was never refreshed.
    int64_t GetShopEndTime(int32_t shopId) const;
    int32_t GetGoodBuyNums(int32_t goodId) const;
    void AddGoodBuyStockNums(int32_t goodId, int32_t num);
    void ReqRefreshEventShop(int32_t id, Reply<Msg::RefreshEventShopA> reply = {});
    void ReqBuyEventGood(int32_t id, int32_t nums, Reply<Msg::BuyEventGoodA> reply = {});

    // ---- Teams, profile and guide (profile.cpp)

    // The team that the team screens show and that a battle starts with.
    static inline PerRun<int> sCurFormationIndex{0};

    FormationPtr GetFormation(int index) const;
    // Rewrites the hero slots or the relic slots of all six teams.
    void ReqChangeFormation(Msg::TItemType type, const FormationIds& ids, Reply<Msg::ChangeFormationA> reply = {});
    void ReqChangeFormationName(int index, const std::string& newName, Reply<Msg::ChangeFormationNameA> reply = {});

    void ReqRoleRename(const std::string& newName, Reply<Msg::RoleRenameA> reply = {});
    void ReqChangeRoleInfo(int32_t nationIndex, const std::string& intro, int32_t canBeInviteByClan,
                           Reply<Msg::ChangeRoleInfoA> reply = {});
    void ReqAdminAddGems(const Msg::AdminAddGemsR& request, Reply<Msg::AdminAddGemsA> reply = {});

    std::shared_ptr<Msg::Settings> ServerSettings();
    void NotifyChangeServerSetting();

    bool IsGuideDone(Msg::TGuideBit bit) const override;
    void SetGuideBitDone(Msg::TGuideBit bit);
    // The first step that is not done; EGuide_None after the last.
    Msg::TGuideBit CurGuideBit() const;

    // ---- Campaign progress (campaign/progress.cpp)

    // An empty entry for a campaign that the record lacks.
    std::shared_ptr<const Msg::CampaignData> CampaignData(int32_t id) const;
    int32_t GetBattleStar(int32_t battleId) const;
    // Never lowers the stars.
    void SetBattleStar(int32_t battleId, int32_t star);
    int32_t GetBattleStarAll(int32_t campaignId) const;
    int32_t GetHaveStarOfSection(int32_t campaignId, int32_t sectionId) const;
    // The stage last won for the first time; all 0 before the first.
    LevelInfo GetPassedLevelInfo(int32_t campaignId) const;
    // The stage after that; in a finished campaign, the last one.
    LevelInfo GetNextLevelInfo(int32_t campaignId) const;

    static CampaignRow GetCampaignRecordByID(int32_t id);
    static BattleRow GetBattleRecord(int32_t battleId);
    static int32_t GetCampaignMaxSectionByCampaignID(int32_t id);
    // The number of stages of a section, counted from 0 here; past the end, of the last section.
    static int32_t GetSectionMaxLevel(int32_t campaignId, int32_t sectionIndex);

    ActivityPtr CampaignActiveData(int32_t campaignId) const;
    // The activities to list, in display order.
    std::vector<int32_t> GetShowCampainIds() const;

    // ---- The battle (campaign/battle.cpp)

    // Written by the screens that lead to a battle.
    int32_t mCurBattleID = -1;
    int32_t mCurSelectCampaign = 0;
    // The supporter of the running battle; it lasts until the end request's Reply has run.
    BriefInfoPtr mLastSupportBrief;
    // The last accepted end, stored after its Reply has run.
    std::shared_ptr<const Msg::EndBattleA> mEndBattleA;

    // Whether the newbie battle is still to be fought.
    bool IsNewbieBattle() const override;
    // Whether the chosen battle is one of the opening stages and lacks a star.
    bool IsFirstSomeBattle() const override;
    int32_t CurBattleID() const override { return mCurBattleID; }

    // Built on the first call after a battle's start or end, and then kept.
    std::shared_ptr<BattleFormationInfo> GetBattleInfo();
    void ClearBattleInfo() { mBattleInfoCache = nullptr; }

    void ReqStartBattle(int32_t battleId, int64_t supporterId, Reply<Msg::StartBattleA> reply = {},
                        BriefInfoPtr supporterBrief = nullptr);
    void ReqEndBattle(const Msg::EndBattleR& request, Reply<Msg::EndBattleA> reply = {});

    // The supporter screen fills these from its answer.
    std::vector<Msg::SupportedItem> mSupportedItemArry;
    BriefInfoList mSystemSupportRoleBriefInfoArry;
    THeroGridType mCurHeroGridType = THeroGridType::ENone;
    // The last answer, also a refusal.
    std::shared_ptr<const Msg::SupporterListA> mSupporterList;

    // When a supporter can help again, by the device's clock; none without a cool-down. The last entry of an id wins.
    std::optional<int64_t> NextSupportTime(int64_t roleId) const;
    void ReqSupporterList(Reply<Msg::SupporterListA> reply = {});
    void NotifyThankSupporterN(int64_t supporterId);

    // ---- The clan (social/clan.cpp, social/clan_pushes.cpp)

    // An empty clan when the record has none.
    ClanPtr Clan() const;
    int64_t ClanID() const { return Record()->clan().profile().id(); }
    bool HasClan() const { return ClanID() > 0; }
    // Shows a toast when it answers false.
    bool IsLeaderOrViceLeader() const;
    BriefInfoList ClanMembers() const;
    BriefInfoPtr GetClanMember(int64_t id) const;
    void ChangeLeader(int64_t destId);
    // For the screen that has declined them all.
    void ClearApplications();

    // None before the first answer.
    std::shared_ptr<Msg::ClanRecommendListA> mClanRecommendList;
    // One of the recommended clans.
    ClanProfilePtr GetClan(int64_t clanId) const;

    void ReqClanRecommendList(int32_t nationIndex, Reply<Msg::ClanRecommendListA> reply = {});
    void ReqClanSearch(const std::string& name, Reply<Msg::ClanSearchA> reply = {});
    void ReqClanInfo(int64_t id, Reply<Msg::ClanInfoA> reply = {});
    void ReqClanCreate(const Msg::ClanProfile& profile, Reply<Msg::ClanCreateA> reply = {});
    void ReqClanEditProfile(const Msg::ClanProfile& profile, Reply<Msg::ClanEditProfileA> reply = {});
    void ReqClanLeave(int64_t id, Reply<Msg::ClanLeaveA> reply = {});
    // Removes the application whatever the answer says. A time of -1 answers all of them and removes none.
    void ReqClanResponseApply(int64_t applicationTime, Msg::TRequestOpt opt, Reply<Msg::ClanResponseApplyA> reply = {});
    // The record follows these only when their push arrives.
    void ReqClanJoin(int64_t id, Reply<Msg::ClanJoinA> reply = {});
    void ReqClanApplyToJoin(int64_t id, const std::string& msgData, Reply<Msg::ClanApplyToJoinA> reply = {});
    void ReqClanInvite(int64_t id, Reply<Msg::ClanInviteA> reply = {});
    void ReqClanChat(const std::string& data, Reply<Msg::ClanChatA> reply = {});
    void ReqClanChangeTitle(int64_t destPlayerId, Msg::TClanTitle newTitle, Reply<Msg::ClanChangeTitleA> reply = {});
    void ReqClanKick(int64_t id, Reply<Msg::ClanKickA> reply = {});
    void ReqClanChangeLeader(int64_t destId, Reply<Msg::ClanChangeLeaderA> reply = {});

    // ---- Friends and other players (social/friends.cpp)

    // The friends, latest logout first; those who arrive online go behind the last one online.
    const BriefInfoList& RoleBriefInfoArry() const { return mRoleBriefInfoArry; }
    BriefInfoPtr GetRoleBriefInfoByRoleInfoID(int64_t id) const;
    void SortFriendArry();
    int GetFindLastFriendEroleIdle() const;
    void InsertOrAddToList(BriefInfoPtr card);
    void AddRoleBriefInfo(BriefInfoPtr card);
    void DelRoleBriefInfoByID(int64_t id);

    // The requests that wait for this player's answer. Each has its sender's card.
    const std::vector<RequestEventPtr>& ReqFriendList() const { return mRequstList; }
    RequestEventPtr HaveReqFriendByID(int64_t id) const;
    bool HaveReqFriendByType(Msg::TRequestType type) const;
    void AddReqFriend(RequestEventPtr event);
    void RemoveReqFriend(const Msg::RequestEvent& event);

    // With `isBattleReq` a refusal is also reported as a success, after its toast.
    void AddFriend(int64_t destId, bool isBattleReq = false, Reply<Msg::ReqAddFriendA> reply = {});
    // The request leaves the list when it is sent. The Reply succeeds then, with an empty answer, and again on the
    // answer.
    void DealRequestEvent(const Msg::RequestEvent& event, Msg::TRequestOpt opt,
                          Reply<Msg::DealRequestEventA> reply = {});
    void ReqDelFriend(int64_t friendId);
    // By name when the id is -1.
    void ReqOtherRoleInfo(int64_t id, const std::string& name, Reply<Msg::OtherRoleInfoA> reply = {});

    // ---- Mail (social/mail.cpp)

    // Oldest first.
    std::vector<MailPtr> mMails;
    bool isNeedRefreshInbox = true;

    int32_t GetMaxMailID() const;
    // Counts those that have not been fetched yet too.
    int32_t GetMailCount() const;

    // Fetches what is newer than the newest mail held.
    void ReqMailList(Reply<Msg::MailListA> reply = {});
    void ReqRecvMail(const Msg::MailItem& mail, Msg::TRequestOpt opt, Reply<Msg::RecvMailA> reply = {});
    void ReqRecvALLMail(Reply<Msg::RecvMailAllA> reply = {});

private:
    // By item type, then by the card's id.
    using StatCaches = std::array<std::unordered_map<int32_t, ItemDynamicDataPtr>, Msg::EDBCount>;
    enum class TLoginEnd { ESuccess, EVersionRefused, EFailed };

    void OnCreated() override;

    const PlayerRecord& Record() const { return mOtherRoleInfo ? *mOtherRoleInfo : mRoleInfo; }
    StatCaches& ItemDynamicDataCaches();
    void Stamp(NotificationMsg id);
    void Post(NotificationMsg id, const EventArgs& args = {});

    // The one way of all requests (request.h), of one-way messages and of pushes.
    template <class Answer>
    Task Request(const google::protobuf::Message& request, Reply<Answer> reply, RequestSteps<Answer> steps = {});
    void Send(const google::protobuf::Message& message);
    template <class Push>
    void ListenFor(void (XRole::*handler)(const Push&));
    void SetMainHandler();

    void OnConnectionLost();
    Task IE_ReLogin(TLoginFrom loginFrom);
    TaskOf<TLoginEnd> RunLoginSteps();
    TaskOf<bool> IE_UpdateConfig();
    TaskOf<bool> FetchRecord();
    TaskOf<bool> FetchSocialLists();
    Task IE_RoleLogin(Reply<Msg::RoleInfoA> reply);
    void LoadResourceOnFirst();

    const RepeatedRows<Msg::Item>& ItemRows(Msg::TItemType type) const;
    void AddToItemRow(Msg::TItemType type, int32_t id, int32_t delta, const Msg::Item* item);
    static Msg::Item NewStack(Msg::TItemType type, int32_t id, int32_t count);
    void AppendItem(Msg::TItemType type, const Msg::Item& item);
    void AddToEnergy(Msg::TItemType type, int32_t delta);
    void AddItems(const RepeatedRows<Msg::Item>& items);
    int32_t _GetSortValue(const ItemPtr& item, TSortType sortType);
    std::strong_ordering _CompareItem(const ItemPtr& first, const ItemPtr& second, TSortType sortType);

    Task IE_ReqUpgradeItem(ItemPtr curItem, const std::vector<int32_t>& eatItemes, const std::vector<int32_t>& eatLoots,
                           Reply<Msg::UpgradeItemA> reply);
    Task IE_ReqAwakenHero(int32_t id, int32_t sacrifiedId, Reply<Msg::AwakenHeroA> reply);
    Task IE_ReqEvolveItem(int32_t id, Msg::TItemType type, Reply<Msg::EvolveItemA> reply);
    Task IE_ReqSellItems(Msg::TItemType type, const std::vector<int32_t>& ids, Reply<Msg::SellItemsA> reply);
    void ApplyUpgrade(Msg::Item& callersRow, std::span<const int32_t> eatItemes, std::span<const int32_t> eatLoots);
    void ApplyAwakening(int32_t id, int32_t sacrifiedId);
    void ApplyEvolution(int32_t id, Msg::TItemType type);

    Task IE_ReqOpenChest(int32_t id, Reply<Msg::OpenChestA> reply);
    Task IE_ReqChooseGiftLeader(int32_t index, Reply<Msg::ChooseGiftLeaderA> reply);
    Task IE_ReqBuyPveEnergy(int32_t id, Reply<Msg::BuyPveEnergyA> reply);
    Task IE_ReqAddCardPackSize(Reply<Msg::AddCardPackSizeA> reply);
    Task IE_ReqChangeEnergy(Msg::TItemType type, Reply<Msg::ChangeEnergyA> reply);
    Task IE_ReqRefreshEventShop(int32_t id, Reply<Msg::RefreshEventShopA> reply);
    Task IE_ReqBuyEventGood(int32_t id, int32_t nums, Reply<Msg::BuyEventGoodA> reply);
    Msg::RoleExtendInfo* WritableExtendInfo();
    void DoOpenChestA(const Msg::OpenChestA& answer);
    void HandleEventChestChangeNotify(const Msg::EventChestChangeNotify& push);

    Task IE_ReqChangeFormation(Msg::TItemType type, const FormationIds& ids, Reply<Msg::ChangeFormationA> reply);
    Task IE_ReqChangeFormationName(int index, const std::string& newName, Reply<Msg::ChangeFormationNameA> reply);
    Task IE_ReqRoleRename(const std::string& newName, Reply<Msg::RoleRenameA> reply);
    Task IE_ReqChangeRoleInfo(int32_t nationIndex, const std::string& intro, int32_t canBeInviteByClan,
                              Reply<Msg::ChangeRoleInfoA> reply);
    Task IE_ReqAdminAddGems(const Msg::AdminAddGemsR& request, Reply<Msg::AdminAddGemsA> reply);

    Task IE_ReqStartBattle(int32_t battleId, int64_t supporterId, Reply<Msg::StartBattleA> reply,
                           BriefInfoPtr supporterBrief);
    Task IE_ReqEndBattle(const Msg::EndBattleR& request, Reply<Msg::EndBattleA> reply);
    Task IE_ReqSupporterList(Reply<Msg::SupporterListA> reply);
    void ApplyBattleEnd(int32_t battleId, const Msg::EndBattleA& answer);
    static std::strong_ordering _CompareCampainIdBySortValue(int32_t firstId, int32_t secondId);
    void HandleBattleActivity(const Msg::BattleActivity& push);

    void ReplaceClan(const Msg::Clan& clan);
    void ReplaceClanProfile(const Msg::ClanProfile& profile);
    void ResetClan();
    int IndexInClan(int64_t roleId) const;
    static int IndexInEvents(const RepeatedRows<Msg::ClanEvent>& events, int64_t applicationTime);
    void RemoveApplication(int64_t applicationTime);
    bool AddClanEvent(const Msg::ClanEvent& event);
    void HandleClanOnJoinedNotifyToPlayer(const Msg::ClanOnJoinedNotifyToPlayer& push);
    void HandleClanOnJoinedNotifyToClan(const Msg::ClanOnJoinedNotifyToClan& push);
    void HandleClanOnLeavedNotifyToClan(const Msg::ClanOnLeavedNotifyToClan& push);
    void HandleClanEventNotifyToClan(const Msg::ClanEventNotifyToClan& push);
    void HandleClanChangeTitleNotifyToClan(const Msg::ClanChangeTitleNotifyToClan& push);
    void HandleClanProfileNotifyToClan(const Msg::ClanProfileNotifyToClan& push);
    void HandleClanOnlineNumsNotify(const Msg::ClanOnlineNumsNotify& push);
    void HandleClanChangeLeaderNotifyToClan(const Msg::ClanChangeLeaderNotifyToClan& push);

    Task IE_ReqFriendList(int32_t version, Reply<Msg::FriendListA> reply);
    Task IE_RequestList(int32_t version, Reply<Msg::RequestListA> reply);
    Task IE_ReqAddFriend(int64_t destId, bool isBattleReq, Reply<Msg::ReqAddFriendA> reply);
    Task IE_DealRequestEvent(const Msg::RequestEvent& event, Msg::TRequestOpt opt, Reply<Msg::DealRequestEventA> reply);
    Task IE_ReqOtherRoleInfoR(int64_t id, const std::string& name, Reply<Msg::OtherRoleInfoA> reply);
    void HandleRequestEvent(const Msg::RequestEvent& push);
    void HandleNewFriendNotify(const Msg::NewFriendNotify& push);
    void HandleDelFriendNotify(const Msg::DelFriendNotify& push);

    Task IE_ReqMailList(Reply<Msg::MailListA> reply);
    Task IE_ReqRecvMail(Msg::MailItem mail, Msg::TRequestOpt opt, Reply<Msg::RecvMailA> reply);
    Task IE_ReqRecvALLMail(Reply<Msg::RecvMailAllA> reply);
    // Nothing when the held mails are the server's; else why the inbox could not be fetched again.
    TaskOf<std::optional<TFailure>> RefreshStaleInbox();
    void AppendMails(const Msg::MailItemList& mails);
    // The server took this many mails.
    void CountMailsTaken(int taken);
    void HandleNewMailNotify(const Msg::NewMailNotify& push);

    static constexpr int64_t KNoFriend = -1;

    Ref<MainClient> mMainClient;
    PlayerRecord mRoleInfo{std::make_shared<Msg::RoleInfo>()};
    std::optional<PlayerRecord> mOtherRoleInfo;
    StatCaches mItemDynamicDataCaches;
    StatCaches mOtherItemDynamicDataCaches;

    int64_t mLoginServerTime = 0;
    double mLoginClientTime = 0;
    int32_t mRetrySeconds = 0;
    bool mIsLoggingIn = false;
    bool _LoadedResourceOnFirst = false;

    std::map<int32_t, int64_t> mShopEndTimes;
    std::shared_ptr<BattleFormationInfo> mBattleInfoCache;

    BriefInfoList mRoleBriefInfoArry;
    std::vector<RequestEventPtr> mRequstList;
    // The friend whose removal this player asked for last.
    int64_t mDelID = KNoFriend;
};

// Makes another player's record the one in use for as long as this object lives. None views the own record.
class ViewedPlayer {
public:
    explicit ViewedPlayer(RoleInfoPtr record);
    ViewedPlayer(const ViewedPlayer&) = delete;
    ViewedPlayer& operator=(const ViewedPlayer&) = delete;
    ~ViewedPlayer();

private:
    RoleInfoPtr mPrevious;
};
