/*
 * Turns table rows into what the evolving and crafting windows show: the next star of a card, the
 * materials with owned and needed counts, their pictures and their colours. MaterialsOf() does the
 * joining, and the other helpers format its results. Nothing here changes the player's stock.
 */
#include "screens/collection/crafting/recipe.h"

#include "cards/card_painting.h"
#include "data/rules/safe_numbers.h"
#include "framework/text/format.h"
#include "player/xrole.h"

namespace Recipe {
namespace {

// Light enough to read on the dark grounds.
constexpr Color KEnough = Color::FromBytes(110, 236, 120);
constexpr Color KShort = Color::FromBytes(255, 92, 80);

}  // namespace

ItemPtr NextStar(const Msg::Item& card) {
    const ItemPtr next = CopyOf(card);
    // Consecutive ids are consecutive stars, so 1204 leads to 1205. That row may not exist, and
    // callers look it up before painting it.
    next->set_static_id(card.static_id() + 1);
    return next;
}

std::vector<Material> MaterialsOf(const Msg::Item& item) {
    std::vector<Material> materials;
    const ItemRow row = XRole::_GetStaticItem(item.static_id());
    for (int slot = 0; row && slot < row->material_ids_size(); ++slot) {
        const int32_t id = row->material_ids(slot);
        // Ids and counts are paired by slot, so skipping must not shift them: ids 7, 0, 9 with
        // counts 2, 0, 5 give two materials, and 9 still needs 5.
        if (id == 0 || !XRole::_GetStaticItem(id)) continue;
        materials.push_back({.mStack = XRole::instance()->GetItemAnyway(Msg::ECatalyst, id),
                             .mNeeded = EntryOr(row->material_nums(), slot, "material_nums")});
    }
    return materials;
}

SpritePtr PictureOf(const Material& material) {
    const ItemRow row = XRole::_GetStaticItem(material.mStack->static_id());
    return General::GetCatalysts(row ? row->res_name() + "_card" : std::string());
}

void ShowOwned(Text& label, int32_t owned, int32_t needed) {
    label.SetText(Format("{0}/{1}", owned, needed));
    label.SetColor(owned >= needed ? KEnough : KShort);
}

Color PriceColor(bool isPayable) {
    return isPayable ? Colors::KWhite : KShort;
}

}  // namespace Recipe
