/*
 * Fills one line of a where-to-get list from a stage's row and decides what a tap on it does.
 * Refresh() writes the names and icon, then takes the player's stars in the stage as the one test
 * for both the lock and the tap. BindTap() starts from an empty handler list, since a line is
 * filled again for other stages.
 */
#include "screens/collection/crafting/xsources_item.h"

#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "player/xrole.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XSourcesItem);

void XSourcesItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mName1, mName2, mIcon, mMask, mLock, mArrow, mBtn));
}

void XSourcesItem::Refresh(const BattleRow& battle) {
    mBattleRecord = battle;
    const CampaignRow campaign = XRole::GetCampaignRecordByID(battle->campaign_id());
    // A stage without a campaign row hides the whole line, and nothing below may run, as it reads
    // the campaign.
    SetActive(campaign != nullptr);
    if (!campaign) return;

    const int32_t id = battle->id();
    const std::string campaignName =
        XConsts::GetCampainName(static_cast<Msg::TCampaignType>(campaign->campaign_type()));
    // Reads like "[Campaign] 3-5 Name", with the section before the level.
    mName1->SetText(Format("[{0}] {1}-{2} {3}", campaignName, XGameConfig::SectionIdFromBattleId(id),
                           XGameConfig::LevelIdFromBattleId(id), LM::Get(battle->name())));
    mName2->SetText(XConsts::GetSectionName(*battle));
    mIcon->SetSprite(
        BundleMgr::LoadSpriteByRes(XConsts::SpriteAtlas_Battle, XGameConfig::GetResName(battle->element(), 0)));

    const bool isWon = XRole::instance()->GetBattleStar(id) >= 1;
    ShowLocked(!isWon);
    BindTap(*campaign, isWon);
}

void XSourcesItem::ShowLocked(bool isLocked) {
    mMask->SetActive(isLocked);
    mLock->SetActive(isLocked);
    mArrow->SetActive(!isLocked);
}

void XSourcesItem::BindTap(const Config::campaign::Record& campaign, bool isWon) {
    // The text is captured by value, because the tap comes long after BindTap() has returned.
    const auto addToast = [this](const std::string& text) {
        mBtn->mOnClick.Add(this, [text] { AnimationEffect::ShowTips(text); });
    };
    mBtn->mOnClick.RemoveAll(this);
    if (isWon) mBtn->mOnClick.Add(this, &XSourcesItem::EventOnClick);

    // The rank is tested before the missing win, so a locked line gives one reason: at level 10
    // with an unlock at 12, the tip names rank 12.
    if (XRole::instance()->RoleInfo()->level() < campaign.unlock_level()) {
        addToast(LM::Format("UNLOCKS_AT_RANKFMT", campaign.unlock_level()));
    } else if (!isWon) {
        addToast(LM::Get("PLS_PASS_IT_INPLAY"));
    }
}

void XSourcesItem::EventOnClick() {
    XGameConfig::OpenSupportUIForm(mBattleRecord->id(), mBattleRecord->campaign_id());
}
