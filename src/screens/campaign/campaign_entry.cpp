/*
 * Gives the entries of the PLAY page their common look and their test of the player's rank. Paint
 * derives both lock and grey from IsLocked and leaves the picture in mBg to the derived class,
 * which may call SetGrey afterwards for a reason of its own.
 */
#include "screens/campaign/campaign_entry.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "ui/ui.h"

bool CampaignEntry::IsLocked(const Config::campaign::Record& campaign) {
    // Reaching the rank is enough: with an unlock_level of 10, level 9 is locked and level 10 is
    // not.
    return XRole::instance()->RoleInfo()->level() < campaign.unlock_level();
}

void CampaignEntry::TellUnlockRank(const Config::campaign::Record& campaign) {
    AnimationEffect::ShowTips(LM::Format("UNLOCKS_AT_RANKFMT", campaign.unlock_level()));
}

void CampaignEntry::ListFields(Fields& fields) {
    fields.Required(NAMED(mBg, mSmallBg, mArrow, mIcon, mName, mLock));
}

void CampaignEntry::Paint(const Config::campaign::Record& campaign) {
    mName->SetText(LM::Get(campaign.title()));
    mIcon->SetSprite(General::GetMainAtlasSprite(campaign.icon_res()));
    mLock->SetActive(IsLocked(campaign));
    SetGrey(IsLocked(campaign));
}

void CampaignEntry::SetGrey(bool isGrey) {
    // The lock is not touched, so an entry can be grey without one, as a waiting activity is.
    for (const Ref<Image>& image : {mBg, mSmallBg, mArrow, mIcon}) image->SetGrey(isGrey);
}
