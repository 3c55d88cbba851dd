#pragma once

#include "engine/engine.h"
#include "messages/msg.pb.h"

// What the own guild page and the detail page both show of a guild: its emblem, tag, flag and name.
class GuildHeader {
protected:
    void ListHeaderFields(Fields& fields);
    // Also sets the profile's member count from the member list. Without a guild it changes nothing and answers false.
    bool PaintHeader(Msg::Clan& clan);

private:
    void SetCountry(int32_t nationId);

    Ref<Image> mGuildIcon, mGuildCountryIocn;
    Ref<Text> mGuildTag, mGuildName;
};
