/*
 * Sets up the six rows of the hero pop-up and reports its state to the teams page. The entry lists
 * find their row through ESort, so the enum, the result of Rows and the row objects must agree in
 * order. Affinity icons come from sprites bound to the window, those of the other filters from the
 * main atlas by name.
 */
#include "screens/collection/sorting/xsort_heroes.h"

#include "screens/main/teams/xteams.h"

REGISTER_COMPONENT(XSortHeroes);
REGISTER_COMPONENT(XSortHeroesScrollRect);

namespace HeroSortLabels {

constexpr std::string_view mArrSortBy[]{"Power",  "Affinity", "Attack",    "Health", "Level",
                                        "Rarity", "Recovery", "HeroOrter", "Age"};
constexpr std::string_view mArrAffinity[]{"NoFilter", "Dark", "Earth", "Fire", "Light", "Water"};
// The position of a label also picks its icon: "Dragon" is entry 4 and gets "sortType3". Inserting
// a label in the middle shifts the icons of the later ones.
constexpr std::string_view mArrType[]{"NoFilter", "Attacker", "Balanced", "Corrupt",  "Dragon",
                                      "Dryad",    "Fable",    "Giant",    "Guardian", "Healer",
                                      "Human",    "Legend",   "Seer",     "Spirit",   "Warrior"};
constexpr std::string_view mArrEventSkill[]{"NoFilter", "Slayer",  "Commander", "BountyHunter",
                                            "Warden",   "Dragoon", "Mage"};
constexpr std::string_view mArrCounterSkill[]{"NoFilter", "Absolve", "Armor",  "Blind", "Chaos",  "Dodge", "Drain",
                                              "Judgment", "Might",   "Poison", "Regen", "Weaken", "Zombie"};
constexpr std::string_view mArrDefenderSKill[]{"NoFilter", "Absorb", "Armor",  "Blind",           "Drain", "Might",
                                               "Poison",   "Regen",  "Thorns", "WaterGemSilence", "Weaken"};

// By ESort.
static std::vector<SortForm::RowEntries> Rows() {
    return {
        {mArrSortBy},
        {mArrAffinity},
        {mArrType, "sortType"},
        {mArrEventSkill, "sortEventSkill"},
        {mArrCounterSkill, "sortCounterSkill"},
        {mArrDefenderSKill, "sortDefenderSkill"},
    };
}

}  // namespace HeroSortLabels

XSortHeroes::XSortHeroes() : SortForm(HeroSortLabels::Rows(), {.mDown = {1, 1, 1}, .mUp = {0, 0, 180}}) {}

void XSortHeroes::ListFields(Fields& fields) {
    SortForm::ListFields(fields);
    fields.Required(NAMED(mArrAffinitySprite));
}

void XSortHeroes::OnCreated() {
    SortForm::OnCreated();
    sXSortHeroes = this;
}

SpritePtr XSortHeroes::IconOf(int row, int entry) const {
    // Entry 1, "Dark", takes sprite 0 and entry 5, "Water", sprite 4. The window must therefore
    // bind five sprites; with fewer, at() throws.
    return static_cast<ESort>(row) == ESort::Affinity ? mArrAffinitySprite.at(entry - 1) : SortForm::IconOf(row, entry);
}

void XSortHeroes::RefreshTeamEditHeroes(bool isSort) {
    XTeams& teams = *XTeams::sXTeams;
    // Set before the refresh, so the page sees the new state when it rebuilds.
    teams.mIsSort = isSort;
    teams.RefreshInterfaceInfo();
    if (mIsEditHeroes) teams.mXEditHeroes->Refresh();
}

void XSortHeroesScrollRect::ListFields(Fields& fields) {
    using enum ESort;
    SortEntryList::ListFields(fields);
    fields.Choice("mESort", mESort,
                  {{"SortBy", SortBy},
                   {"Affinity", Affinity},
                   {"Type", Type},
                   {"EventSkill", EventSkill},
                   {"CounterSkill", CounterSkill},
                   {"DefenderSkill", DefenderSkill}});
}
