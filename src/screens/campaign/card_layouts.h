#pragma once

#include <string_view>

#include "messages/msg.pb.h"

// The layout of a single card that shows a reward or a good of this type.
constexpr std::string_view CardLayoutOf(Msg::TItemType type) {
    switch (type) {
        case Msg::EHero: return "Prefabs/Main/item_heroes";
        case Msg::EGear: return "Prefabs/Main/item_relics";
        case Msg::ECatalyst: return "Prefabs/Main/item_catalysts";
        case Msg::ELoot: return "Prefabs/Main/item_loot";
        case Msg::EScrolls: return "Prefabs/Main/item_scrolls";
        default: return "Prefabs/Main/item_anything";
    }
}
