/*
 * Decides which cells of a page are visible and fills them from the first stage up to the next one
 * to play. A requested reveal holds that last cell back on a timer, while the cells before it lay
 * their dots.
 */
#include "screens/campaign/map/section_item.h"

#include "framework/debug/xdebug.h"
#include "player/xrole.h"
#include "screens/campaign/map/campaign_manager.h"
#include "screens/campaign/map/xcampaign_ani.h"

REGISTER_COMPONENT(SectionItem);

void SectionItem::InitItem(int curOpenSectionID, int32_t curSelectCampaign, bool isOpenNextLevel) {
    // The last dot is laid after 3 * 0.7 = 2.1 seconds, so the stage appears shortly after it.
    constexpr float KRevealDelay = 2.5f;
    mSection = curOpenSectionID;
    mCampaign = curSelectCampaign;
    // Has to be set before the cells are filled, because they lay their dots between the cells of
    // this list.
    XCampaignAni::instance()->mListTra = mStarArry;
    for (const Ref<CustomItem>& cell : mStarArry) cell->SetActive(false);

    const LevelInfo next = XRole::instance()->GetNextLevelInfo(mCampaign);
    if (mSection > next.mSection) return;
    const bool holdsNext = mSection == next.mSection;
    // With the next stage at section 2, stage 4, page 1 shows all its stages, page 2 shows stages
    // 1 to 4 and page 3 stays empty.
    int lastLevel = holdsNext ? next.mLevel : XRole::GetSectionMaxLevel(mCampaign, mSection - 1);
    if (lastLevel > std::ssize(mStarArry)) {
        XDebug::LogErrorFormat("The page of section {0} has no cell for stage {1}", mSection, lastLevel);
        lastLevel = static_cast<int>(mStarArry.size());
    }

    for (int level = 1; level <= lastLevel; ++level) {
        if (isOpenNextLevel && holdsNext && level == next.mLevel) {
            mReveal = Timer::After(KRevealDelay, this, [this, level] { Reveal(level); });
        } else {
            ShowStage(level, isOpenNextLevel);
        }
    }
}

Ref<CustomItem> SectionItem::ShowStage(int level, bool isOpenNextLevel) {
    const Ref<CustomItem> cell = mStarArry[level - 1];
    // Activated before it is filled, since InitItem hides a cell whose table rows are missing.
    cell->SetActive(true);
    cell->InitItem(level, mSection, mCampaign, isOpenNextLevel);
    return cell;
}

void SectionItem::Reveal(int level) {
    // From here on the arrows take taps again.
    CampaignManager::sInstance->mIsMovePoint = false;
    const Ref<CustomItem> cell = ShowStage(level, true);
    cell->CreateArrow();
    cell->PlayEntrance();
}
