/*
 * Turns another player's brief record into what a card can show: a temporary hero item built from
 * the head fields, and the time since the last logout as seconds or as words.
 */
#include "screens/social/other_players.h"

#include <algorithm>
#include <limits>

#include "player/xrole.h"
#include "ui/ui.h"

namespace OtherPlayers {

ItemPtr HeadHeroOf(const Msg::RoleBriefInfo& player) {
    if (player.headid() <= 0 || !XRole::_GetStaticItem(player.headid())) return nullptr;
    const auto hero = std::make_shared<Msg::Item>();
    hero->set_static_id(player.headid());
    hero->set_powerup_level(player.headlv());
    hero->set_awaken_level(player.headawakenlv());
    return hero;
}

void ShowHeadHero(XItem& card, const Msg::RoleBriefInfo& player) {
    const ItemPtr hero = HeadHeroOf(player);
    card.SetActive(hero != nullptr);
    if (!hero) return;
    card.ExtractMethodRefreshHeroInfo(hero, TPosition::ENone);
    card.mHeroPwr->SetActive(false);
}

// The clamp keeps the result between 1 and the largest int32. A logout 90 seconds ago gives 90,
// one stamped 5 seconds ahead of now gives 1, and the lower bound keeps the cast from overflowing.
int32_t SecondsAway(const Msg::RoleBriefInfo& player) {
    const int64_t now = Obrim::XTools::GetTimeStamp();
    const int64_t earliest = now - std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(now - std::clamp<int64_t>(player.lastlogouttime(), earliest, now - 1));
}

std::string TimeAway(const Msg::RoleBriefInfo& player) {
    return Obrim::XTools::GetShortTimeStr(SecondsAway(player));
}

}  // namespace OtherPlayers
