/*
 * Serves the player's own record, the records of others, and changes to name, profile, settings
 * and guide steps. Whole records pass through View::Record, which is told whether a member or a
 * stranger is looking. Changes are written straight into the actor's record once their checks have
 * passed.
 */
#include "server/requests/routes.h"
#include "server/world/inventory.h"
#include "server/world/refusal.h"
#include "server/world/views.h"

namespace Server {
namespace {

constexpr TextRule KPlayerNameRule{.mMaxCharacters = 20};
constexpr TextRule KIntroRule{
    .mMaxCharacters = 120, .mMayBeBlank = true, .mMayBreakLines = true, .mMayHoldDirectionControls = true};
constexpr int32_t KRenameGems = 50;
// Sent as the id when the player is to be found by name.
constexpr int64_t KLookUpByName = -1;

void SendOwnRecord(Context& context, const Msg::RoleInfoR&, Msg::RoleInfoA& answer) {
    *answer.mutable_info() = View::Record(context, context.Actor(), View::TAudience::EMember);
    answer.set_loginservertime(context.mNow);
}

// The reader is treated as a stranger throughout, even when the record found is his own.
void SendOtherRecord(Context& context, const Msg::OtherRoleInfoR& request, Msg::OtherRoleInfoA& answer) {
    const Saved::Player* found = request.id() == KLookUpByName
                                     ? context.mRecords.FindPlayerByName(Trimmed(request.name()))
                                     : context.mRecords.FindPlayer(request.id());
    *answer.mutable_roleinfo() =
        View::Record(context, Found(found, TRefusal::ENoSuchPlayer), View::TAudience::EStranger);
}

// The first rename is free, because its window cannot be closed.
void Rename(Context& context, const Msg::RoleRenameR& request, Msg::RoleRenameA& answer) {
    Saved::Player& player = context.Actor();
    Msg::RoleInfo& info = *player.mutable_info();
    RequireText(request.newname(), KPlayerNameRule);
    // One trimmed copy serves the lookup, the record and the answer, so all three agree on the
    // name.
    const std::string name(Trimmed(request.newname()));
    const Saved::Player* bearer = context.mRecords.FindPlayerByName(name);
    // A player may keep his own name. Comparing addresses works because both refer to the stored
    // record.
    Require(!bearer || bearer == &player, TRefusal::ENameTaken);

    // At 0 renames the price is 0, and from 1 on it is 50 gems.
    const int32_t price = info.renametimes() > 0 ? KRenameGems : 0;
    // Paid before the name changes, so a player short of gems keeps the old name.
    Inventory(context.mTables, player).Pay(Amount(Msg::EGem, price));
    info.set_name(name);
    info.set_renametimes(info.renametimes() + 1);

    answer.set_newname(name);
    answer.set_renametimes(info.renametimes());
    answer.set_consumedgem(price);
    // Read after the payment, so it is the amount that is left.
    answer.set_curgem(info.gem());
}

// All three fields are overwritten, so the client must send the unchanged ones too. The checks
// come before the first write.
void ChangeProfile(Context& context, const Msg::ChangeRoleInfoR& request, Msg::ChangeRoleInfoA&) {
    Require(context.mTables.TryFind<Config::nations>(request.nationindex()) != nullptr, TRefusal::EBadRequest);
    // Kept to 0 or 1; InviteToClan takes a value other than 0 as consent.
    Require(request.canbeinvitebyclan() == 0 || request.canbeinvitebyclan() == 1, TRefusal::EBadRequest);
    RequireText(request.intro(), KIntroRule);

    Msg::RoleInfo& info = *context.Actor().mutable_info();
    info.set_nationindex(request.nationindex());
    info.set_intro(request.intro());
    info.set_canbeinvitebyclan(request.canbeinvitebyclan());
}

// The uploaded settings replace the stored ones as a whole and are not merged with them.
void KeepSettings(Context& context, const Msg::SettingUploadR& request) {
    *context.Actor().mutable_info()->mutable_extend_info()->mutable_settingdata() = request.settingdata();
}

void KeepGuideStep(Context& context, const Msg::NotifyGuideBitChangeR& request) {
    // Only declared steps may be marked, so that no unknown bits get into the record. Marking adds
    // bits and clears none: 5 with step 2 gives 7.
    Require(Msg::TGuideBit_IsValid(request.donebit()), TRefusal::EBadRequest);
    MarkGuideStep(*context.Actor().mutable_info(), request.donebit());
}

}  // namespace

void AddProfileRoutes(Routes& routes) {
    routes.Add(SendOwnRecord);
    routes.Add(SendOtherRecord);
    routes.Add(Rename);
    routes.Add(ChangeProfile);
    routes.Add(KeepSettings);
    routes.Add(KeepGuideStep);
}

}  // namespace Server
