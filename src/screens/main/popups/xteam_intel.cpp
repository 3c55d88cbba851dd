/*
 * Fills the window that sums up the current team: its totals, its relics and its leader's skill.
 * Refresh runs through these parts in turn, and each reads the current team afresh. Slot ids
 * become cards through CardInSlot and then static rows through RowOf, and both answer a missing
 * card with null. Empty slots and cards not owned thus end as blank or hidden parts.
 */
#include "screens/main/popups/xteam_intel.h"

#include "cards/card_painting.h"
#include "data/item_dynamic_data.h"
#include "player/xrole.h"
#include "screens/main/teams/team_record.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XRelicsBuff);
REGISTER_COMPONENT(XTeamIntel);

namespace {

// None for an empty slot, and for a card that the player does not own.
ItemPtr CardInSlot(Msg::TItemType type, int32_t id) {
    return id == TeamRecord::KEmptySlot ? nullptr : XRole::instance()->GetItem(type, id);
}

// A null card gives a null row, so callers need only check the row.
ItemRow RowOf(const Msg::Item* card) {
    return card ? XRole::_GetStaticItem(card->static_id()) : nullptr;
}

// Without a hero, the head's frame goes.
void ShowHead(Image& head, const Msg::Item* hero) {
    const ItemRow row = RowOf(hero);
    // The frame is the head's parent, so hiding it hides the head too. The test is on the row, so
    // a hero without static data is hidden as well.
    head.GetNode().Parent()->SetActive(row != nullptr);
    if (row) head.SetSprite(General::GetHeroHead(row->res_name() + "_head"));
}

}  // namespace

void XRelicsBuff::RefreshIcon(int32_t relicId) {
    const ItemRow row = RowOf(CardInSlot(Msg::EGear, relicId).get());
    mName->SetText(row ? Obrim::Translator::Get(row->name(), "") : "");
    mIcon->SetSprite(row ? General::GetRelics(row->res_name() + "_card") : nullptr);

    const std::vector<int32_t> heroes = TeamRecord::Slots(*TeamRecord::Current(), Msg::EHero);
    // The heads show the whole current team, whichever relic the row is for. mListIcon needs at
    // least KFormationSlots entries, as the index is not checked.
    for (int slot = 0; slot < KFormationSlots; ++slot) {
        ShowHead(*mListIcon[slot], CardInSlot(Msg::EHero, heroes[slot]).get());
    }
}

void XTeamIntel::ListFields(Fields& fields) {
    fields.Required(NAMED(mBtnClose, mName, mPwr, mHp, mListElementDamage));
    fields.Required(NAMED(mTitleScrolls, mPromptScrolls, mEmptyScrolls));
    fields.Required(NAMED(mListXRelicsBuff, mPromptRelics, mEmptyRelics));
    fields.Required(NAMED(mLeaderIcon, mLeaderName, mLeaderDes, mListLeaderBuff, mPromptLeader, mEmptyLeader));
}

void XTeamIntel::OnCreated() {
    sXTeamIntel = this;
    mBtnClose->mOnClick.Add(this, &XTeamIntel::CloseUIForm);
}

void XTeamIntel::Refresh(bool isShowScrolls) {
    RefreshSums();
    for (const Ref<Node>& part : {mTitleScrolls, mPromptScrolls, mEmptyScrolls}) part->SetActive(isShowScrolls);
    RefreshRelics();
    RefreshLeader();
}

void XTeamIntel::RefreshSums() {
    const General::TeamSums sums = General::GetElementDamagePwrHp();
    // Every label gets an attack value first, the last one included, so mAttacks needs an entry
    // for each label or at() throws.
    for (size_t element = 0; element < mListElementDamage.size(); ++element) {
        mListElementDamage[element]->SetText(ToText(sums.mAttacks.at(element)));
    }
    // The last label is for recovery and overwrites what the loop put there: with six labels,
    // label 5 ends with the recovery. The list must not be empty.
    mListElementDamage.back()->SetText(ToText(static_cast<float>(sums.mRecovery)));
    mPwr->SetText(TeamRecord::PowerLine(sums.mPwr));
    mHp->SetText("HP   " + GameMath::GetDoubleString(sums.mHp));
    mName->SetText(ToUpper(sums.mTeamName));
}

void XTeamIntel::RefreshRelics() {
    std::vector<int32_t> relics = TeamRecord::Slots(*TeamRecord::Current(), Msg::EGear);
    // Dropping the empty slots moves the relics up: slots holding A, nothing and B fill the first
    // two rows with A and B, and the remaining rows are hidden. An id that the player does not own
    // still takes a row, with no name or icon.
    std::erase(relics, TeamRecord::KEmptySlot);
    for (size_t row = 0; row < mListXRelicsBuff.size(); ++row) {
        mListXRelicsBuff[row]->SetActive(row < relics.size());
        if (row < relics.size()) mListXRelicsBuff[row]->RefreshIcon(relics[row]);
    }
    mPromptRelics->SetActive(relics.empty());
    mEmptyRelics->SetActive(relics.empty());
}

void XTeamIntel::RefreshLeader() {
    const int32_t leaderId = TeamRecord::Slots(*TeamRecord::Current(), Msg::EHero)[TeamRecord::KLeaderSlot];
    const ItemPtr leader = CardInSlot(Msg::EHero, leaderId);
    const ItemDynamicDataPtr stats = leader ? XRole::GetDynamicData(leader) : nullptr;
    // The leader, the stats, their record or the skill itself may be missing, and each case ends
    // in a null skill. The record is checked here because its lead_skill_id is read further down
    // without another test.
    const SkillPtr skill = stats && stats->mRecord ? stats->SkillData().mLeaderSkill : nullptr;

    mPromptLeader->SetActive(!skill);
    mEmptyLeader->SetActive(!skill);
    mLeaderDes->GetNode().Parent()->SetActive(skill != nullptr);
    if (!skill) return;

    const auto favoured = skill->GetRalatedItem(*XRole::instance()->RoleInfo(), XRole::sCurFormationIndex);
    for (size_t head = 0; head < mListLeaderBuff.size(); ++head) {
        // With two related heroes, the first two heads are shown and the others get null, which
        // hides their frames. Heroes beyond the number of heads are left out. The pointers lead
        // into favoured, so it has to outlive the loop.
        ShowHead(*mListLeaderBuff[head], head < favoured.size() ? &favoured[head] : nullptr);
    }
    mLeaderName->SetText("Leader Skill");
    mLeaderDes->SetText(skill->GetDesc());
    mLeaderIcon->SetSprite(General::GetSkillIcon(stats->mRecord->lead_skill_id()));
}
