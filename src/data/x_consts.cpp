/*
 * Turns enum values and a battle's section into text keys and looks them up through LM, and picks
 * the layout name of an award card from its kind.
 */
#include "data/x_consts.h"

#include <fmt/format.h>

#include "framework/text/translator.h"
#include "messages/enum_names.h"

std::string XConsts::GetItemTypeName(Msg::TItemType type) {
    return LM::Get("TYPE_" + Messages::TextName(type));
}

std::string XConsts::GetHeroTypeName(Msg::TTag_HeroType type) {
    return LM::Get(Messages::TextName(type));
}

std::string XConsts::GetHeroRaceName(Msg::TTag_HeroRace race) {
    return LM::Get(Messages::TextName(race));
}

std::string XConsts::GetCampainName(Msg::TCampaignType type) {
    return LM::Get(Messages::TextName(type));
}

std::string XConsts::GetSectionName(const Config::battle::Record& battle) {
    return LM::Get(fmt::format("SECTION_{}", battle.section_id()));
}

std::string XConsts::GetItemPrefabNameStr(Msg::TItemType type) {
    switch (type) {
        case Msg::EHero: return "item_heroes";
        case Msg::EGear: return "item_relics";
        case Msg::ECatalyst: return "item_catalysts";
        case Msg::ELoot: return "item_loot";
        // Only the kinds from EScrolls up to, but not including, EGold give their number as text;
        // EGold itself and whatever else is not listed above fall back to item_anything.
        default: return type >= Msg::EScrolls && type < Msg::EGold ? std::to_string(type) : "item_anything";
    }
}
