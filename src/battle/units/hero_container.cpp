/*
 * Builds the row of cards from the battle formation, spreads merges, combos and round events over
 * them, and runs the queue of big skills. A merge adds to a card's attack and a combo multiplies
 * the sum, so the combo has to come after the merges it should count. A tapped skill fires at once
 * or joins the queue, which UseBigSkill later works off on timers, front first.
 */
#include "battle/units/hero_container.h"

#include <algorithm>

#include "battle/board/grid_manager.h"
#include "battle/enemies/enemy_container.h"
#include "battle/units/fight_manager.h"
#include "battle/units/hp_manager.h"
#include "framework/framework.h"
#include "player/xrole.h"

namespace {

// While a skill is in use a wave change does not matter; an idle board counts only when no wave
// change is under way. In any other state a tap queues the card.
bool SkillsFireAtOnce() {
    const GridManager& board = *GridManager::sInstance;
    if (board.IsOptState(TOptState::EUsingSkill)) return true;
    return board.IsOptState(TOptState::EIdle) && !EnemyContainer::sInstance->IsChangingWave();
}

}  // namespace

REGISTER_COMPONENT(HeroContainer);

// ---- The cards

void HeroContainer::OnCreated() {
    sInstance = this;
    InitBattle();
}

void HeroContainer::InitBattle() {
    constexpr int KCaptainIndex = 4;
    mBattleFormationInfo = XRole::instance()->GetBattleInfo();
    for (const ItemDynamicDataPtr& hero : mBattleFormationInfo->heroItems) {
        if (!hero->mRecord) continue;
        // Counts the cards made so far, not the slots: with the second slot empty, the third hero
        // gets index 1.
        const int index = static_cast<int>(mHeroItems.size());
        const auto card = GameObjPool::instance()->Pool<HeroItem>("Prefabs/Battle/HeroItem", &mHeroParent->GetNode());
        if (index == KCaptainIndex) mCaptainHero = card;
        card->InitItem(index, hero->mRecord->element_type(), index == KCaptainIndex, hero);
        AddEventLisioner(*card);
        mHeroItems.push_back(card);
    }
    mHeroParent->SetActive(true);
    CalculateHeroItemPos();
}

void HeroContainer::CalculateHeroItemPos() {
    constexpr float KHeroConWidth = Canvas::KReferenceResolution.x;
    constexpr float KCardWidth = 154.3f;
    // How far each card of a pair stands from the middle, and every card's centre below the row's top.
    constexpr float KCardWidthHalf = 123.44f;
    constexpr float KCardY = -74;

    const int count = static_cast<int>(mHeroItems.size());
    const bool isSpread = count > 2;
    mHeroParent->SetEnabled(isSpread);
    // Five cards take 771.5 units. The rest is split over six gaps, one before each card and one
    // after the last.
    if (isSpread) {
        // A whole number of pixels.
        const int wholeGap = static_cast<int>(std::floor(KHeroConWidth - KCardWidth * count)) / (count + 1);
        const auto gap = static_cast<float>(wholeGap);
        mHeroParent->SetPadding({.left = gap});
        mHeroParent->SetSpacing(gap);
        return;
    }
    // Of two cards the first stands 123.44 right of the middle, and the sign flip puts the second
    // as far to the left.
    float offset = count == 2 ? KCardWidthHalf : 0;
    for (const Ref<HeroItem>& card : mHeroItems) {
        card->GetNode().SetAnchoredPosition({KHeroConWidth / 2 + offset, KCardY});
        offset = -offset;
    }
}

HeroList HeroContainer::GetHeroByElementType(int type) const {
    HeroList cards = mHeroItems;
    std::erase_if(cards, [type](const Ref<HeroItem>& card) { return card->mElementType != type; });
    return cards;
}

// ---- The round

void HeroContainer::OnElementMerge(int type, bool aoe, int mergeNum) {
    if (type == Msg::EHeart) return HpManager::sInstance->OnElementMerge(mergeNum);
    for (const Ref<HeroItem>& card : GetHeroByElementType(type)) {
        // Once set, the flag survives later merges without a level ball. Each card of the element
        // gets the full amount; it is not shared out.
        card->mIsAOE |= aoe;
        card->AddAttack(Scaled(card->mDynamicData->mAttack, MergeFactor(mergeNum)));
        card->ChangeEnergy(mergeNum);
    }
}

void HeroContainer::OnCombo(int totalCombo) {
    HpManager::sInstance->OnCombo(totalCombo);
    for (const Ref<HeroItem>& card : mHeroItems) {
        // Scales in place, so a second call in one round would multiply the already multiplied
        // attack.
        card->mCurAttack = Scaled(card->mCurAttack, ComboFactor(totalCombo));
        card->ShowAtkNumAnim();
    }
}

void HeroContainer::OnRound_Start() {
    for (const Ref<HeroItem>& card : mHeroItems) card->OnRound_Start();
}

void HeroContainer::OnRound() {
    for (const Ref<HeroItem>& card : mHeroItems) card->OnRound();
}

void HeroContainer::RestoreData() {
    for (const Ref<HeroItem>& card : mHeroItems) card->RestoreData();
}

// ---- Big skills

void HeroContainer::AddEventLisioner(HeroItem& card) {
    EventTriggerListener::Get(card)->onClick.Set(this, [this, &card] { OnCardTapped(card); });
}

void HeroContainer::OnCardTapped(HeroItem& card) {
    if (!card.CanUseBigSkill()) return;
    // A tap on a queued card only takes it out again.
    if (!RemoveHeroItemOfUseBigSkillArry(card)) {
        if (SkillsFireAtOnce()) {
            card.UseBigSkill();
        } else {
            AddHeroItemOfUseBigSkillArry(card);
        }
    }
    // Everyone is renumbered, since a removal moves the others up: without the first of three, the
    // second shows 1.
    int place = 0;
    for (const Ref<HeroItem>& queued : mHeroItemOfUseBigSkillArry) queued->ShowQueueNumber(++place);
}

bool HeroContainer::UseBigSkill() {
    constexpr float KFirstSkillDelay = 0.1f;
    constexpr float KSkillInterval = 0.5f;
    // Shared by all timers of this call, which for three cards run at 0.1, 0.6 and 1.1 seconds.
    // Once one finds the queue empty, the later ones do nothing.
    const auto goesOn = std::make_shared<bool>(true);
    for (int place = 0; place < CountOfHeroItemOfUseBigSkill(); ++place) {
        Timer::After(KFirstSkillDelay + KSkillInterval * place, this,
                     [this, goesOn] { *goesOn = *goesOn && FireFirstQueued(); });
    }
    return std::ranges::any_of(mHeroItemOfUseBigSkillArry, [](const auto& card) { return card->CanUseBigSkill(); });
}

bool HeroContainer::FireFirstQueued() {
    // The cards keep their energy for the next wave.
    if (FightManager::sInstance->mEnemyItemArry.empty()) ClearHeroItemOfUseBigSkillArry();
    if (mHeroItemOfUseBigSkillArry.empty()) return false;

    HeroItem& card = *mHeroItemOfUseBigSkillArry.front();
    card.UseBigSkill();
    // The card leaves even if UseBigSkill refused, so one that is not ready cannot hold up those
    // behind it.
    RemoveHeroItemOfUseBigSkillArry(card);
    return true;
}

bool HeroContainer::RemoveHeroItemOfUseBigSkillArry(HeroItem& card) {
    card.ShowQueueNumber(0);
    return std::erase(mHeroItemOfUseBigSkillArry, &card) > 0;
}

void HeroContainer::ClearHeroItemOfUseBigSkillArry() {
    for (const Ref<HeroItem>& card : std::exchange(mHeroItemOfUseBigSkillArry, {})) card->ShowQueueNumber(0);
}
