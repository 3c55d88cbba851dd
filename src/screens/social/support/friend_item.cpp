/*
 * Fills one line of player cards. The section provider above the cell turns the line index into a
 * section and a first place, and the grid type held by XRole decides between supporters and
 * friends. For supporters the line sorts the whole section again and takes its own three, so
 * nothing is shared between lines except the order they all arrive at.
 */
#include "screens/social/support/friend_item.h"

#include <algorithm>
#include <tuple>

#include "data/item_dynamic_data.h"
#include "data/rules/safe_numbers.h"
#include "player/xrole.h"
#include "screens/common/guide_frame.h"
#include "screens/social/friends/friend_ui_manager.h"
#include "screens/social/other_players.h"
#include "screens/social/support/ruler_of_support.h"
#include "ui/ui.h"

REGISTER_COMPONENT(FriendItem);

namespace {

constexpr Vec2 KSupporterFrameShrink{-20, 20};

// The least comes first: who is ready soonest, then the strongest hero, then the commoner one.
std::tuple<int64_t, int64_t, int32_t> SupporterRank(const Msg::RoleBriefInfo& player, int64_t now) {
    // A player without a recorded time counts as ready at `now`.
    const int64_t coolDown = Difference(XRole::instance()->NextSupportTime(player.id()).value_or(now), now);
    const ItemPtr hero = OtherPlayers::HeadHeroOf(player);
    if (!hero) return {coolDown, 0, 0};
    // The power is negated because the sort ascends: 900 becomes -900 and so comes before -500.
    return {coolDown, -int64_t{XRole::GetDynamicData(hero)->mPwr},
            XRole::_GetStaticItem(hero->static_id())->max_star()};
}

// Stable, since each line sorts for itself and all must agree.
BriefInfoList SortedSupporters(int section) {
    BriefInfoList players = PrefabNameRulerOfSupport::PlayersOf(section);
    // Read once, so that one sort compares every player against the same moment.
    const int64_t now = Obrim::XTools::GetTimeStamp();
    std::ranges::stable_sort(players, {}, [now](const BriefInfoPtr& player) { return SupporterRank(*player, now); });
    return players;
}

template <class Row>
Row RowOrNone(const std::vector<Row>& rows, size_t index) {
    // Gives null past the end, for the spare cards of a last line: with 7 players the third line
    // starts at place 6, and places 7 and 8 are empty.
    return index < rows.size() ? rows[index] : nullptr;
}

}  // namespace

void FriendItem::ScrollCellIndex(int index) {
    const Ref<SectionRuleProvider> ruler = GetNode().GetInParents<SectionRuleProvider>();
    const int section = ruler->GetPartIndex(index);
    const auto first = static_cast<size_t>(index - ruler->GetPartStartLine(section)) * KLineCount;
    if (XRole::instance()->mCurHeroGridType == THeroGridType::EFriend) {
        BindFriends(section, first);
    } else {
        BindSupporters(section, first);
    }
}

void FriendItem::BindSupporters(int section, size_t first) {
    const BriefInfoList players = SortedSupporters(section);
    const bool areFriends = section == PrefabNameRulerOfSupport::KFriendItem0;
    size_t place = first;
    for (const Ref<FriendHerosGridSingleItem>& card : mFriendHerosGridSingleItem) {
        const BriefInfoPtr player = RowOrNone(players, place++);
        card->InitSupportHerosCardItem(player);
        if (player && areFriends) card->FriendLongTimeUnOnline(*player);
    }
    // Called with false as well, since the same cell may have shown another line before.
    ShowNewbieTip(first == 0 && !areFriends);
}

void FriendItem::BindFriends(int section, size_t first) {
    const XRole& role = *XRole::instance();
    size_t place = first;
    for (const Ref<FriendHerosGridSingleItem>& card : mFriendHerosGridSingleItem) {
        if (section == PrefabNameRulerOfFriends::KReqFriends) {
            card->InitReqFrindHerosCardItem(RowOrNone(role.ReqFriendList(), place++));
        } else {
            card->InitSupportHerosCardItem(RowOrNone(role.RoleBriefInfoArry(), place++));
        }
    }
}

void FriendItem::ShowNewbieTip(bool isShow) {
    ShowGuideFrame(*mFriendHerosGridSingleItem.front()->mPrompt, isShow && IsGuideAtFirstBattle(),
                   KSupporterFrameShrink);
}
