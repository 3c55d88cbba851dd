/*
 * Fills a stage cell from the player's record and brings it up to date after a battle. InitItem
 * sets the stars first, then derives the arrow, the dots to the next stage and the scrolling from
 * them. When the map is shown again, OnShown lets the cell of the current battle take the end of
 * that battle once. A first win then goes through CampaignManager, which refills the whole page
 * including this cell, while a better result on a replay changes only this cell and the star bar.
 */
#include "screens/campaign/map/custom_item.h"

#include <algorithm>

#include "data/x_game_config.h"
#include "framework/framework.h"
#include "player/xrole.h"
#include "screens/campaign/map/campaign_manager.h"
#include "screens/campaign/map/xcampaign_ani.h"
#include "screens/campaign/star_row.h"
#include "screens/common/guide_frame.h"

REGISTER_COMPONENT(CustomItem);

namespace {

// A section's picture is made of sheets of nine stages. Its cells lie from KLowestCellY up, and keep that far from the
// picture's end.
constexpr int KStagesPerSheet = 9;
constexpr float KSheetHeight = 1920;
constexpr float KLowestCellY = -340;
constexpr float KMapScrollTime = 0.8f;

}  // namespace

void CustomItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mEnterBattleBtn, mIcon, mNeedItemSum, mStars, mPassStar, mNoPassStarSprite, mEntrance));
}

void CustomItem::OnCreated() {
    mEventTime = Obrim::XTools::GetTimeStamp();
    mEnterBattleBtn->mOnClick.Add(this, &CustomItem::OnEnterBattleClick);
}

void CustomItem::OnShown() {
    RefreshUIByTime();
    ShowEnergy(Msg::EPVE_Energy);
}

void CustomItem::OnTick() {
    // Checked on every tick, so the guide's frame follows the guide's state while the cell is
    // visible.
    if (mBattleID == XGameConfig::KFirstBattleID) ShowNewbieTip(mCurStar == 0);
}

// ---- Filling

void CustomItem::InitItem(int levelID, int sectionID, int32_t curSelectCampaign, bool isOpenNextLevel) {
    mCurLevlID = levelID;
    mCuSectionID = sectionID;
    mCurSelectCampaign = curSelectCampaign;
    mBattleID = XGameConfig::BattleId(curSelectCampaign, sectionID, levelID);
    const CampaignRow campaign = XRole::GetCampaignRecordByID(curSelectCampaign);
    const BattleRow stage = XRole::GetBattleRecord(mBattleID);
    // The ids are already stored at this point, but a cell without its table rows is hidden and
    // gets no stars, arrow or dots.
    if (!campaign || !stage) return SetActive(false);

    mIcon->SetSprite(XGameConfig::GetCustomIconSprite(stage->element()));
    // Must be set before ShowEnergy, which prints it as the second number.
    mNeedEnegy = stage->consume_num();
    ShowEnergy(campaign->consume_type());

    const XRole& role = *XRole::instance();
    const auto progress = role.CampaignData(curSelectCampaign);
    const int record = IndexOf(progress->leveldatas(), &Msg::LevelData::battleid, mBattleID);
    // Only the newest record counts as just won, so during a reveal the dots of older stages are
    // still laid at once.
    const bool isJustWon = isOpenNextLevel && record == progress->leveldatas_size() - 1;
    // Sets mCurStar, which the conditions below depend on.
    ShowStars(role.GetBattleStar(mBattleID));
    if (record < 0 || (isJustWon && mCurStar < 1)) {
        CreateArrow();
    } else {
        RemoveArrow();
    }

    // The last stage of a section has no next cell to lead to. isHavePoint keeps a refill from
    // laying a second set of dots over the first.
    if (levelID < XRole::GetSectionMaxLevel(curSelectCampaign, sectionID - 1) && mCurStar > 0 && !isHavePoint) {
        isHavePoint = true;
        XCampaignAni::instance()->CampaignAniByIndex(levelID, !isJustWon);
    }
    MoveScrollRectToNextCustom(sectionID, levelID);
}

void CustomItem::ShowEnergy(int32_t energyType) {
    const EnergyPtr energy = XRole::instance()->GetEnergy(static_cast<Msg::TItemType>(energyType));
    // A missing energy entry is shown as 0, for example "0/6" for a cost of 6.
    mNeedItemSum->SetText(Format("{0}/{1}", energy ? energy->cur() : 0, mNeedEnegy));
}

void CustomItem::ShowStars(int stars) {
    mCurStar = stars;
    LightStars(mStars, stars, mPassStar, mNoPassStarSprite);
}

void CustomItem::CreateArrow() {
    // Calling this twice is harmless: SectionItem::Reveal asks for the arrow again after InitItem
    // may have made it.
    if (mArrow) return;
    mArrow = GameObjPool::instance()->Pool("Prefabs/Main/Campaign/CustomArrow", &GetNode());
    // The arrow comes from a pool, so its position and scale are set anew each time.
    mArrow->SetLocalPosition(Vec3(0));
    mArrow->SetLocalScale(1);
    mArrow->SetAsFirstSibling();
}

void CustomItem::RemoveArrow() {
    // The exchange empties mArrow as the node goes back to the pool, so a later CreateArrow
    // fetches one again.
    if (mArrow) GameObjPool::instance()->Push(std::exchange(mArrow, nullptr).Get());
}

void CustomItem::PlayEntrance() {
    mEntrance->Play("enter");
}

void CustomItem::ShowNewbieTip(bool isShow) {
    ShowGuideFrame(GetNode(), isShow && IsGuideAtFirstBattle(), Vec2(0));
}

// ---- Scrolling

// Each fill of a page ends with the view moving to its latest stage.
void CustomItem::MoveScrollRectToNextCustom(int curSectionID, int levelID) {
    const LevelInfo next = XRole::instance()->GetNextLevelInfo(mCurSelectCampaign);
    const bool isPassed = curSectionID < next.mSection;
    const int latest = isPassed ? XRole::GetSectionMaxLevel(mCurSelectCampaign, curSectionID - 1) : next.mLevel;
    // Of all the cells filled, just one starts the scroll. If the next stage is stage 4 of section
    // 3, that is stage 4 on page 3, and the last stage on page 2.
    if (levelID == latest) SetScroll(levelID - 1);
}

void CustomItem::SetScroll(int customeIndex) {
    // The cells' node names count from 0, so stage 1 is CustomItem0.
    const float y = GetNode().Parent()->Find(Format("CustomItem{0}", customeIndex))->AnchoredPosition().y;
    const int stages = XRole::GetSectionMaxLevel(mCurSelectCampaign, mCuSectionID - 1);
    // The cast comes before the division, as 12 / 9 in integers would give 1 and leave ceil
    // nothing to round up.
    const float sheets = std::ceil(static_cast<float>(stages) / KStagesPerSheet);
    // Twelve stages need two sheets, 3840 high; less 340 at both ends that leaves 3160. A cell at
    // y = 1240 gives (1240 + 340) / 3160 = 0.5, the middle of the view's range.
    const float target = std::clamp((y - KLowestCellY) / (sheets * KSheetHeight + 2 * KLowestCellY), 0.0f, 1.0f);

    ScrollView& view = *GetNode().GetInParents<ScrollView>();
    const auto position = [&view] { return view.VerticalNormalizedPosition(); };
    const auto moveTo = [&view](float share) { view.SetVerticalNormalizedPosition(share); };
    // Two scrolls at once would pull the view to different targets.
    Tweens::KillAllOf(view);
    Tweens::To(view, position, moveTo, target, KMapScrollTime).SetEase(TEase::EInOutSine);
}

// ---- To the battle and back

void CustomItem::OnEnterBattleClick() {
    ShowNewbieTip(false);
    XGameConfig::OpenSupportUIForm(mBattleID, mCurSelectCampaign);
}

// The stamp is taken before the refresh, which shows this cell again.
void CustomItem::RefreshUIByTime() {
    const XRole& role = *XRole::instance();
    // The battle is compared first, so cells of other battles never take the change. During a
    // refill OnShown can reach this line again, and the change taken here keeps it from starting
    // another refresh.
    if (mBattleID == role.mCurBattleID && role.TakeChange(NotificationMsg::EndBattle, mEventTime)) ReFreshUI();
}

// The stars come from the record: the last battle that ended may be another one than the battle chosen last.
void CustomItem::ReFreshUI() {
    const int stars = XRole::instance()->GetBattleStar(mBattleID);
    if (stars < 1) return;
    // The refill behind this call normally runs InitItem on this cell too, which raises mCurStar.
    if (mCurStar == 0) CampaignManager::sInstance->IsOpenNextlevel(mCurLevlID);
    // After such a refill this returns, so the bar's delayed growth is not replaced by an instant
    // fill. The lines below serve a replay with more stars, and the campaign's last stage, where
    // no refill happens.
    if (mCurStar >= stars) return;

    ShowStars(stars);
    RemoveArrow();
    CampaignManager::sInstance->UpdateStarSecheduleOfSection(XGameConfig::CampaignIdFromBattleId(mBattleID), false);
}
