/*
 * Opens one campaign at a time and remembers the section shown in each, so a reopened campaign
 * comes back on the same page. A tap on an entry leads to InitCurCampaign, which fills a page only
 * on the first visit; after that the arrows swap pages through TurnPage. When a stage gets its
 * first stars, its cell calls IsOpenNextlevel, which refills the page and may leave a reveal
 * pending. mIsMovePoint blocks paging during that time, and either the page's reveal or
 * RecoverLostReveal clears it.
 */
#include "screens/campaign/map/campaign_manager.h"

#include <algorithm>

#include "data/rules/game_rules.h"
#include "framework/framework.h"
#include "player/xrole.h"

REGISTER_COMPONENT(CampaignManager);

namespace {

constexpr std::array KCampaignTitles{"MAIN BATTLE", "ELITE BATTLE"};
constexpr float KMapTitleY = 790;

constexpr float KArrowSway = 20;
constexpr float KArrowSwayTime = 0.4f;
constexpr float KStarBarDelay = 1;
constexpr float KStarBarTime = 0.5f;

}  // namespace

void CampaignManager::ListFields(Fields& fields) {
    fields.Required(NAMED(mSelectCampaignGo, mCampaignCommonUIParent, mCampaignContainer, mTittle, mTittleBg));
    fields.Required(NAMED(mSectionProgress, mNeedItem, mTittleName, mSectionLabel, mStarAll, mFillAmount));
    fields.Required(NAMED(mBackBtn, mLeftSectionBtn, mRightSectionBtn));
    fields.Required(NAMED(mCampaignArry, mMainCampaignSectionItemArry, mEleteCampaignSectionItemArry));
}

void CampaignManager::OnCreated() {
    sInstance = this;
    for (int index = 0; index < KCampaignCount; ++index) AddEntry(index);
    mBackBtn->mOnClick.Add(this, &CampaignManager::CloseCurCampaign);
    mLeftSectionBtn->mOnClick.Add(this, [this] { TurnPage(-1); });
    mRightSectionBtn->mOnClick.Add(this, [this] { TurnPage(+1); });

    // The sway moves the button's own node, while ShowArrows switches its parent, so hiding the
    // arrow does not touch the tween.
    Node& arrow = mRightSectionBtn->GetNode();
    Tweens::LocalMoveX(arrow, arrow.LocalPosition().x + KArrowSway, KArrowSwayTime)
        .SetLoops(Tween::KForever, TLoop::EBackAndForth);
}

void CampaignManager::AddEntry(int index) {
    const Ref<CampaignCommonUI> entry =
        GameObjPool::instance()->Pool<CampaignCommonUI>("Prefabs/Main/CampaignCommonUI", mCampaignCommonUIParent);
    // Campaign ids count from 1 and entries from 0, so entry 0 stands for campaign 1.
    entry->Init(index + 1);
    entry->GetNode().Get<Button>()->mOnClick.Add(this, [this, index] { OnEntryClick(index); });
    mCampaignCommonUI[index] = entry;
}

// ---- Opening and closing

void CampaignManager::OnEntryClick(int index) {
    const CampaignRow campaign = XRole::GetCampaignRecordByID(index + 1);
    if (!campaign) return;
    const bool isMain = campaign->campaign_id() == Msg::ECampaignID_MainCampaign;
    // The main campaign skips the lock check, so its entry opens at any rank.
    if (!isMain && CampaignEntry::IsLocked(*campaign)) return CampaignEntry::TellUnlockRank(*campaign);

    mCampaignCommonUI[index]->ShowNewbieTip(false);
    InitCurCampaign(index);
}

void CampaignManager::InitCurCampaign(int index) {
    // Comes before anything is shown, while mRevealingPage still belongs to the previous visit.
    RecoverLostReveal();
    mSelectCampaignGo->SetActive(false);
    for (const Ref<Node>& part : {mCampaignContainer, mTittle, mSectionProgress, mTittleBg}) part->SetActive(true);
    mNeedItem->SetActive(false);
    mTittleName->SetText(KCampaignTitles.at(index));
    mTittleName->GetNode().SetLocalPosition(0, KMapTitleY);

    XRole& role = *XRole::instance();
    mCurSelectCampaign = role.mCurSelectCampaign = index + 1;
    // A section below 1 is raised to 1, since pages count from 1.
    const int frontier = std::max(role.GetNextLevelInfo(mCurSelectCampaign).mSection, 1);
    // try_emplace leaves an existing entry alone: a player who paged back to section 2 finds
    // section 2 again, even if the next stage lies in section 4. The entry must exist before the
    // calls below, because ShownSection throws for a campaign that is not in the map.
    const bool isFirstVisit = mSectionIDByCampaignDic.try_emplace(mCurSelectCampaign, frontier).second;
    RefreshArrows();
    RefreshSectionLabel();
    UpdateLevlSchedule(false);

    // Last, because a stage that was won while the map was closed starts its reveal as soon as it is shown.
    mCampaignArry.at(index)->SetActive(true);
    if (isFirstVisit) InitCurSectionItem(frontier);
}

void CampaignManager::CloseCurCampaign() {
    ShowArrows(false, false);
    mSelectCampaignGo->SetActive(true);
    // Before the first campaign is opened mCurSelectCampaign is 0, and the clamp turns the index
    // -1 into 0. This happens when the tab is chosen first.
    mCampaignArry.at(std::max(mCurSelectCampaign - 1, 0))->SetActive(false);
    mSectionProgress->SetActive(false);
    mTittle->SetActive(false);
}

// ---- Sections

Ref<SectionItem> CampaignManager::PageOf(int section) const {
    const bool isMain = mCurSelectCampaign == Msg::ECampaignID_MainCampaign;
    const auto& pages = isMain ? mMainCampaignSectionItemArry : mEleteCampaignSectionItemArry;
    if (section >= 1 && section <= std::ssize(pages)) return pages[section - 1];
    XDebug::LogErrorFormat("Campaign {0} has no page for section {1}", mCurSelectCampaign, section);
    return nullptr;
}

void CampaignManager::InitCurSectionItem(int section) {
    if (const Ref<SectionItem> page = PageOf(section)) {
        page->SetActive(true);
        page->InitItem(section, mCurSelectCampaign, false);
    }
    // Runs even if the page is missing, so the label still follows the section number.
    RefreshSectionLabel();
}

// The step is not checked against a range here; RefreshArrows keeps it valid by hiding an arrow
// that would lead too far.
void CampaignManager::TurnPage(int step) {
    if (mIsMovePoint) return;
    // The old page has to be hidden before the number changes, because PageOf finds it by that
    // number.
    if (const Ref<SectionItem> page = PageOf(ShownSection())) page->SetActive(false);
    mSectionIDByCampaignDic[mCurSelectCampaign] += step;
    RefreshArrows();
    InitCurSectionItem(ShownSection());
    UpdateLevlSchedule(false);
}

void CampaignManager::ShowArrows(bool isLeftShown, bool isRightShown) {
    mLeftSectionBtn->GetNode().Parent()->SetActive(isLeftShown);
    mRightSectionBtn->GetNode().Parent()->SetActive(isRightShown);
}

// The player can page up to the section of the next stage to play.
void CampaignManager::RefreshArrows() {
    // With the next stage in section 3, page 1 has only the right arrow, page 2 has both and page
    // 3 only the left one.
    const int frontier = XRole::instance()->GetNextLevelInfo(mCurSelectCampaign).mSection;
    ShowArrows(ShownSection() > 1, ShownSection() < frontier);
}

void CampaignManager::RefreshSectionLabel() {
    const int32_t sections = XRole::GetCampaignMaxSectionByCampaignID(mCurSelectCampaign);
    mSectionLabel->SetText(LM::Format("ADVENTUREFMT", ShownSection(), sections));
}

void CampaignManager::UpdateStarSecheduleOfSection(int32_t campaign, bool isDelay) {
    const int32_t won = XRole::instance()->GetHaveStarOfSection(campaign, ShownSection());
    // GetSectionMaxLevel counts sections from 0, unlike GetHaveStarOfSection, hence the - 1. The
    // product is made in 64 bits.
    const int64_t all = int64_t{GameRules::KStarsPerBattle} * XRole::GetSectionMaxLevel(campaign, ShownSection() - 1);
    mStarAll->SetText(Format("{0}/{1}", won, all));

    // A section without stages gives an empty bar instead of a division by zero. With 9 of 27
    // stars the bar fills to a third.
    const float share = all > 0 ? static_cast<float>(won) / static_cast<float>(all) : 0;
    // An earlier tween, perhaps still in its delay, would otherwise overwrite the new fill.
    mFillTween.Kill();
    if (isDelay) {
        mFillTween = Tweens::Fill(*mFillAmount, share, KStarBarTime).SetDelay(KStarBarDelay);
    } else {
        mFillAmount->SetFill(share);
    }
}

// ---- A new stage

void CampaignManager::IsOpenNextlevel(int curLevlID) {
    UpdateLevlSchedule(true);
    const int section = ShownSection();
    const bool endsSection = curLevlID >= XRole::GetSectionMaxLevel(mCurSelectCampaign, section - 1);
    // After the last stage of the last section there is nothing to open, so the page is not
    // refilled and the cell updates its own stars.
    if (endsSection && section == XRole::GetCampaignMaxSectionByCampaignID(mCurSelectCampaign)) return;

    mRevealingPage = PageOf(section);
    // In a section of nine stages, winning stage 4 refills the page with a reveal of stage 5.
    // Winning stage 9 refills it at once, and RefreshArrows then offers the next section.
    mRevealingPage->InitItem(section, mCurSelectCampaign, !endsSection);
    // Taken from the page instead of set to true, since InitItem starts a timer only if this
    // section holds the next stage.
    mIsMovePoint = mRevealingPage->IsRevealPending();
    RefreshArrows();
}

// Leaving the scene cancels every delayed call, and with them a reveal that was under way.
void CampaignManager::RecoverLostReveal() {
    // mRevealingPage is assigned before the flag is ever set, so testing the flag first keeps this
    // from using an empty reference. A reveal that is still pending is left to finish by itself.
    if (!mIsMovePoint || mRevealingPage->IsRevealPending()) return;
    mIsMovePoint = false;
    mRevealingPage->Refill();
}
