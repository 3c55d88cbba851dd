/*
 * Answers rule questions for callers that hold an id or a card: the row is looked up in CfgMgr and
 * handed on to the GameRules calculation, with a fallback result when there is no row. The other
 * methods build display strings and sprite names or load sprites. The stage icons are the one
 * thing remembered between calls, in mCustomIcon.
 */
#include "data/x_game_config.h"

#include <fmt/format.h>

#include "data/cfg_mgr.h"
#include "data/player_progress.h"
#include "data/x_consts.h"
#include "framework/debug/xdebug.h"
#include "framework/resources/bundle_mgr.h"
#include "framework/util/xtools.h"

ItemDynamicDataPtr XGameConfig::GetDynamicData(std::shared_ptr<Msg::Item> card) {
    auto data = std::make_shared<ItemDynamicData>();
    if (card) data->mRecord = CfgMgr::GetRecordById<Config::item>(card->static_id());
    // Assigns just the CardStats base, so the mRecord set above survives. It has to run before the
    // move below, which leaves `card` empty. Without a card or a row the stats keep their
    // defaults, and the caller still gets an object.
    if (data->mRecord) static_cast<CardStats&>(*data) = StatsOf(*data->mRecord, *card);
    data->mItem = std::move(card);
    return data;
}

int32_t XGameConfig::MaxLevelOfStaticItem(const ItemRow& row) {
    return row ? MaxLevelOfStaticItem(*row) : 0;
}

Msg::AwardItem XGameConfig::GetSellInfo(const Msg::Item& card) {
    const ItemRow row = CfgMgr::GetRecordById<Config::item>(card.static_id());
    return row ? GetSellInfo(*row, card) : Msg::AwardItem();
}

int32_t XGameConfig::ExpToMoney(int32_t exp, Msg::TItemType type) {
    const PlayerProgress* player = PlayerProgress::Current();
    // With no current player the guide counts as not done.
    return ExpToMoney(exp, type, player && player->IsGuideDone(Msg::EGuild_Upgrade));
}

int32_t XGameConfig::ExpProvidedOfItem(int32_t staticId, int32_t level, int32_t /*awakenLevel*/, int32_t star) {
    if (const ItemRow row = CfgMgr::GetRecordById<Config::item>(staticId)) return ExpOfCard(*row, level, star);
    XDebug::LogErrorFormat("ExpProvidedOfItem {0}", staticId);
    return 1;
}

int32_t XGameConfig::LevelsByCampaign(int32_t campaignId) {
    const CampaignRow campaign = CfgMgr::GetRecordByCampaignId(campaignId);
    return campaign ? LevelsByCampaign(*campaign) : 0;
}

int32_t XGameConfig::StarsByCampaign(int32_t campaignId) {
    const CampaignRow campaign = CfgMgr::GetRecordByCampaignId(campaignId);
    return campaign ? StarsByCampaign(*campaign) : 0;
}

std::string XGameConfig::TransitionTime(int32_t seconds, std::string_view prefix) {
    const auto [days, hours, minutes, rest] = Obrim::XTools::ConvertTime(seconds);
    // Each part brings its own trailing space, so one hour and five seconds give "1H 5S " after
    // the prefix. When no part is above 0, the prefix stands alone.
    const auto part = [](int64_t count, char unit) { return count > 0 ? fmt::format("{}{} ", count, unit) : ""; };
    return std::string(prefix) + part(days, 'D') + part(hours, 'H') + part(minutes, 'M') + part(rest, 'S');
}

std::string XGameConfig::GetResName(int32_t type, int32_t level) {
    return type == -1 ? "type_-1" : fmt::format("type_{}_{}", type, level);
}

Engine::SpritePtr XGameConfig::GetSpriteByID(int32_t nationId, std::string_view atlasPath) {
    const auto nation = CfgMgr::GetRecordById<Config::nations>(nationId);
    return nation ? BundleMgr::LoadSpriteByRes(atlasPath, nation->brief()) : nullptr;
}

Engine::SpritePtr XGameConfig::GetCustomIconSprite(int32_t element) {
    if (element < 0 || element >= KCustomSpriteType) {
        XDebug::LogErrorFormat("no stage icon for element {0}", element);
        return nullptr;
    }
    // A reference into the cache, so the load below fills the slot itself. A load that gave null
    // leaves the slot empty and is tried again on the next call.
    Engine::SpritePtr& icon = mCustomIcon->at(element);
    if (!icon) {
        icon = BundleMgr::LoadSpriteByRes(XConsts::SpriteAtlas_Main, fmt::format("custom_icon_{}", element));
    }
    return icon;
}

std::string XGameConfig::HeadName(std::string_view name) {
    // For the name "knight" this gives "Artist/card/knight_head".
    return CardImgName(name) + "_head";
}

std::string XGameConfig::CardImgName(std::string_view name) {
    return CardPrefixName + std::string(name);
}
