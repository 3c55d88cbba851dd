#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/item_dynamic_data.h"
#include "data/rules/game_rules.h"
#include "engine/art/sprite.h"
#include "engine/core/per_run.h"

class CardItem;

// The game's rules as the client asks for them: GameRules, with the rows looked up in CfgMgr, and the names of a few
// sprites. Where an id has no row, a number is 0 and a sprite is none.
class XGameConfig : public GameRules {
public:
    static constexpr const char* CardPrefixName = "Artist/card/";
    static constexpr int32_t KCustomSpriteType = 5;

    using GameRules::ExpToMoney;
    using GameRules::GetSellInfo;
    using GameRules::LevelsByCampaign;
    using GameRules::MaxLevelOfStaticItem;
    using GameRules::StarsByCampaign;

    static ItemDynamicDataPtr GetDynamicData(std::shared_ptr<Msg::Item> card);
    static int32_t MaxLevelOfStaticItem(const ItemRow& row);
    static Msg::AwardItem GetSellInfo(const Msg::Item& card);
    // At the price that the player pays now.
    static int32_t ExpToMoney(int32_t exp, Msg::TItemType type);
    // 1 for an id without a row.
    static int32_t ExpProvidedOfItem(int32_t staticId, int32_t level, int32_t awakenLevel, int32_t star);

    static int32_t LevelsByCampaign(int32_t campaignId);
    static int32_t StarsByCampaign(int32_t campaignId);

    // The prefix and then "1D 2H 3M 4S ", without the parts that are 0.
    static std::string TransitionTime(int32_t seconds, std::string_view prefix);

    // The sprite name of a ball; type -1 is the empty cell.
    static std::string GetResName(int32_t type, int32_t level);
    // A country's flag.
    static Engine::SpritePtr GetSpriteByID(int32_t nationId, std::string_view atlasPath);
    // A stage's icon on the map.
    static Engine::SpritePtr GetCustomIconSprite(int32_t element);

    static std::string HeadName(std::string_view name);
    static std::string HeadName(const Config::item::Record& row) { return HeadName(row.res_name()); }
    static std::string CardImgName(std::string_view name);
    static std::string CardImgName(const Config::item::Record& row) { return CardImgName(row.res_name()); }

    // These two work on screens, and are defined with them.

    // Opens the supporter chooser for a stage, unless the hero pack is over-full.
    static void OpenSupportUIForm(int32_t battleId, int32_t campaignId);
    static void SetCardItemByCardID(int32_t staticId, CardItem& view);

private:
    static inline Engine::PerRun<std::array<Engine::SpritePtr, KCustomSpriteType>> mCustomIcon;
};
