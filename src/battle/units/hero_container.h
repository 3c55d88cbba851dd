#pragma once

#include <memory>
#include <vector>

#include "battle/units/hero_item.h"

struct BattleFormationInfo;

using HeroList = std::vector<Ref<HeroItem>>;

// The row of hero cards in the battle layout. It hands out what the board has merged, and keeps the queue of the big
// skills that were tapped while they could not fire.
class HeroContainer final : public Component {
public:
    static inline Ref<HeroContainer> sInstance;

    // One merged group of `mergeNum` balls; with `aoe` it held a level ball.
    void OnElementMerge(int type, bool aoe, int mergeNum);
    // Multiplies what the round has gathered.
    void OnCombo(int totalCombo);
    HeroList GetHeroByElementType(int type) const;

    // The start of the turn, the start of the attack phase, and the end of the round.
    void OnRound_Start();
    void OnRound();
    void RestoreData();

    // Fires the queue, one card after another. True when at least one of them is ready.
    bool UseBigSkill();
    int CountOfHeroItemOfUseBigSkill() const { return static_cast<int>(mHeroItemOfUseBigSkillArry.size()); }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mHeroParent)); }

    // In team order, the supporter last.
    HeroList mHeroItems;
    // The fifth card; none in a shorter row.
    Ref<HeroItem> mCaptainHero;

private:
    void OnCreated() override;

    void InitBattle();
    void CalculateHeroItemPos();
    void AddEventLisioner(HeroItem& card);
    void OnCardTapped(HeroItem& card);

    // False when the queue has come to its end.
    bool FireFirstQueued();
    void AddHeroItemOfUseBigSkillArry(HeroItem& card) { mHeroItemOfUseBigSkillArry.emplace_back(&card); }
    // False for a card that was not queued.
    bool RemoveHeroItemOfUseBigSkillArry(HeroItem& card);
    void ClearHeroItemOfUseBigSkillArry();

    Ref<Engine::Row> mHeroParent;
    std::shared_ptr<BattleFormationInfo> mBattleFormationInfo;
    HeroList mHeroItemOfUseBigSkillArry;
};
