/*
 * Maps the numbers in guild messages to sprites and translated words, through the config tables or
 * by building a resource name.
 */
#include "screens/social/guild/common/guild_painting.h"

#include <array>

#include "data/cfg_mgr.h"
#include "data/x_consts.h"
#include "framework/resources/bundle_mgr.h"
#include "framework/text/translator.h"
#include "messages/enum_names.h"
#include "player/helpers/general_method.h"

namespace Guild {

SpritePtr IconOf(int32_t iconIndex) {
    return BundleMgr::LoadSpriteByRes(XConsts::SpriteAtlas_GuildTags, "tag0" + std::to_string(iconIndex));
}

SpritePtr FlagOf(int32_t nationId) {
    const auto nation = CfgMgr::Tables().TryFind<Config::nations>(nationId);
    return BundleMgr::LoadSpriteByRes(XConsts::SpriteAtlas_Flags, nation ? nation->brief() : "Unknown");
}

SpritePtr HeadOf(int32_t headId) {
    const auto hero = CfgMgr::Tables().TryFind<Config::item>(headId);
    // The suffix is added in both cases, so a missing row loads "default_head".
    return Obrim::XMainGeneralMethod::GetHeroHead((hero ? hero->res_name() : "default") + "_head");
}

Msg::TClanJoinType JoinTypeOf(const Msg::ClanProfile& profile) {
    const Msg::TClanJoinType type = profile.jointype();
    return type == Msg::EJoinAny || type == Msg::EJoinApplication ? type : Msg::EJoinInvite;
}

std::string JoinTypeText(Msg::TClanJoinType type) {
    constexpr std::array KKeys{"ANYONE_CAN_JOIN", "APPLY_TO_JOIN", "INVITE_TO_JOIN"};
    // The type is the index into both tables, and at() throws beyond their ends. A type from a
    // server profile should pass through JoinTypeOf first, which returns one of three types.
    return Obrim::Translator::Get(KKeys.at(type), XConsts::KJoinTypeStr.at(type));
}

std::string TitleText(Msg::TClanTitle title) {
    return Obrim::Translator::Get(Messages::TextName(title), "");
}

}  // namespace Guild
