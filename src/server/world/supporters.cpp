#include "server/world/supporters.h"

#include "server/world/lists.h"
#include "server/world/schedule.h"

namespace Server::Supporters {
namespace {

constexpr int64_t KRestTime = 10 * Schedule::KMinute;
constexpr size_t KOfferSize = 4;
// Enough to look past a full friend list and a full clan.
constexpr int KCandidateCount = 80;

void EndRest(Context& context, int64_t supporterId) {
    EraseBy(*context.Actor().mutable_resting_supporters(), &Msg::SupportedItem::roleid, supporterId);
}

}  // namespace

bool IsResting(const Context& context, int64_t supporterId) {
    const auto* rest = FindBy(context.Actor().resting_supporters(), &Msg::SupportedItem::roleid, supporterId);
    return rest && rest->nextsupporttime() > context.mNow;
}

void SendToRest(Context& context, int64_t supporterId) {
    EndRest(context, supporterId);
    Msg::SupportedItem& rest = *context.Actor().add_resting_supporters();
    rest.set_roleid(supporterId);
    rest.set_nextsupporttime(context.mNow + KRestTime);
}

bool IsAcquainted(const Context& context, int64_t playerId) {
    const Saved::Clan* clan = context.mRecords.FindClan(context.Actor().clan_id());
    return Contains(context.Actor().friend_ids(), playerId) ||
           (clan && FindBy(clan->members(), &Msg::ClanMember::id, playerId));
}

std::vector<int64_t> Offer(Context& context) {
    Saved::Player& player = context.Actor();
    // A rest that ends later than any could is left over from a clock that has been set back.
    EraseIf(*player.mutable_resting_supporters(), [&](const Msg::SupportedItem& rest) {
        return rest.nextsupporttime() <= context.mNow || rest.nextsupporttime() > context.mNow + KRestTime;
    });

    std::vector<int64_t> candidates = context.mRecords.PlayerIdsNearLevel(player.info().level(), KCandidateCount);
    std::erase(candidates, context.mActorId);
    std::vector<int64_t> offer = candidates;
    std::erase_if(offer, [&](int64_t id) { return IsAcquainted(context, id); });
    if (offer.empty() && !candidates.empty()) offer = {candidates.front()};
    offer.resize(std::min(offer.size(), KOfferSize));

    // Looking further instead would hand a quick player ever stronger heroes, so the one who has rested longest is
    // woken.
    const auto isResting = [&](int64_t id) { return IsResting(context, id); };
    if (std::ranges::all_of(offer, isResting)) {
        const auto& rests = player.resting_supporters();
        const auto longest = std::ranges::find_first_of(rests, offer, {}, &Msg::SupportedItem::roleid);
        if (longest != rests.end()) EndRest(context, longest->roleid());
    }
    return offer;
}

}  // namespace Server::Supporters
