/*
 * Turns a campaign's row into its banner, energy icon, energy text and number of stages, keeping
 * no state; only the energy amounts come from the player's data.
 */
#include "screens/campaign/activities/activity_looks.h"

#include "cards/card_painting.h"
#include "framework/framework.h"
#include "player/xrole.h"

namespace ActivityLooks {

SpritePtr Banner(const Config::campaign::Record& campaign) {
    return BundleMgr::LoadSprite("Main/Image/BigImage/" + campaign.ad_res());
}

void ShowEnergyIcon(const Config::campaign::Record& campaign, Image& icon) {
    General::RefreshCoinIcon(static_cast<Msg::TItemType>(campaign.consume_type()), 0, icon);
}

std::string EnergyText(const Config::campaign::Record& campaign) {
    const EnergyPtr energy = XRole::instance()->GetEnergy(static_cast<Msg::TItemType>(campaign.consume_type()));
    return energy ? Format("{0}/{1}", energy->cur(), energy->max()) : "";
}

int StageCount(const Config::campaign::Record& campaign) {
    // Only the first entry counts, and the result is never negative, since the stage list's ruler
    // uses it as a number of lines: 12 and 8 give 12, while -2 or an empty list gives 0.
    return campaign.level_nums().empty() ? 0 : std::max(campaign.level_nums(0), 0);
}

}  // namespace ActivityLooks
