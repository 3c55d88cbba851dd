/*
 * Takes the name from the nations table and the flag by id, so the flag is set whether or not the
 * row exists.
 */
#include "screens/social/profile/country.h"

#include "data/cfg_mgr.h"
#include "framework/text/translator.h"
#include "screens/social/guild/common/guild_painting.h"

void ShowCountry(int32_t nationId, Image& flag, Text& name) {
    const auto nation = CfgMgr::Tables().TryFind<Config::nations>(nationId);
    flag.SetSprite(Guild::FlagOf(nationId));
    name.SetText(nation ? nation->lang_en() : Obrim::Translator::Get("UNKNOWN", "Unknown"));
}
