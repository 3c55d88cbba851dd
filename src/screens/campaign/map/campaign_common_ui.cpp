/*
 * Fills a campaign's entry with its picture, name, lock and the stars won out of those to be had.
 * Init stores the id, and each later showing runs it again, so that stars and lock follow the
 * player's progress; the newbie tip is decided after that.
 */
#include "screens/campaign/map/campaign_common_ui.h"

#include "data/x_game_config.h"
#include "framework/text/format.h"
#include "player/xrole.h"
#include "screens/common/guide_frame.h"

REGISTER_COMPONENT(CampaignCommonUI);

void CampaignCommonUI::ListFields(Fields& fields) {
    CampaignEntry::ListFields(fields);
    fields.Required(NAMED(mStarCount, mLandscapes));
}

void CampaignCommonUI::OnShown() {
    // Id 0 means that Init has not been given a campaign yet, so there is nothing to draw.
    if (mCurCampaign == 0) return;
    Init(mCurCampaign);
    ShowNewbieTip(true);
}

void CampaignCommonUI::Init(int32_t curCampaign) {
    mCurCampaign = curCampaign;
    const CampaignRow campaign = XRole::GetCampaignRecordByID(curCampaign);
    // An id without a row hides the entry and returns before the id is used to pick a picture.
    if (!campaign) return SetActive(false);
    // Ids count from 1 and pictures from 0, so campaign 2 takes the second picture, at index 1.
    // mLandscapes needs one for each campaign shown here, as at throws beyond its end.
    mBg->SetSprite(mLandscapes.at(curCampaign - 1));
    Paint(*campaign);
    UpdateStarSchedule();
}

void CampaignCommonUI::UpdateStarSchedule() {
    const int32_t won = XRole::instance()->GetBattleStarAll(mCurCampaign);
    mStarCount->SetText(Format("{0}/{1}", won, XGameConfig::StarsByCampaign(mCurCampaign)));
}

void CampaignCommonUI::ShowNewbieTip(bool isShow) {
    constexpr Vec2 KShrink{-20, -20};
    const bool isGuided = mCurCampaign == Msg::ECampaignID_MainCampaign && IsGuideAtFirstBattle();
    ShowGuideFrame(GetNode(), isShow && isGuided, KShrink);
}
