/*
 * Paints a guild's shared header from its message, and fills in the message's member count on the
 * way.
 */
#include "screens/social/guild/common/guild_header.h"

#include "screens/social/guild/common/guild_painting.h"

void GuildHeader::ListHeaderFields(Fields& fields) {
    fields.Required(NAMED(mGuildIcon, mGuildCountryIocn, mGuildTag, mGuildName));
}

bool GuildHeader::PaintHeader(Msg::Clan& clan) {
    if (clan.profile().id() <= 0) return false;
    Msg::ClanProfile& profile = *clan.mutable_profile();
    // Written through mutable_profile, so the caller's message still holds the count after the
    // return.
    profile.set_nums(clan.members().briefinfos_size());
    mGuildIcon->SetSprite(Guild::IconOf(profile.iconindex()));
    mGuildTag->SetText(profile.uppertag());
    mGuildName->SetText(profile.name());
    SetCountry(profile.nation());
    return true;
}

void GuildHeader::SetCountry(int32_t nationId) {
    mGuildCountryIocn->SetSprite(Guild::FlagOf(nationId));
}
