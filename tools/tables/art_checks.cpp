/*
 * Checks that the sprites and models named in the tables can really be loaded. CheckArt goes
 * through the items first and then the picture columns of other tables, using one Checker
 * throughout. Each path is put together from a folder and the text of a cell, and a failed load
 * becomes an entry in the report, after which the checks go on.
 */
#include "data/x_consts.h"
#include "engine/art/model.h"
#include "engine/art/sprite.h"
#include "tables/checks.h"

namespace TableCompiler {
namespace {

void RequireSprite(Checker& check, const Checker::Row& row, Checker::Column column, const std::string& path) {
    check.Require(Engine::LoadSprite(path) != nullptr, row, column, "there is no sprite " + path);
}

// For columns that name a sprite in a folder, and that a row may leave empty.
template <class Table>
void CheckSpriteColumn(Checker& check, Checker::Column column, const std::string& folder) {
    for (const auto& row : check.Rows<Table>()) {
        const std::string name = Checker::Text(row, column);
        // An empty cell is skipped, as the bare folder would otherwise be looked up as a sprite.
        if (!name.empty()) RequireSprite(check, row, column, folder + name);
    }
}

// The kind of an item decides which pictures it needs; a kind not named here needs none. Unlike
// the sprite columns, an empty res_name is not excused: the path is then just folder and suffix,
// and is looked up all the same.
void CheckItemArt(Checker& check, const Config::item::Record& item) {
    const auto requirePicture = [&](const char* folder, const char* suffix) {
        RequireSprite(check, item, "res_name", folder + item.res_name() + suffix);
    };
    if (item.item_type() == Msg::EGear) requirePicture(XConsts::ResourcesSpriteRelics, "_card");
    if (item.item_type() == Msg::ECatalyst) requirePicture(XConsts::ResourcesSpriteCatalysts, "_card");
    if (item.item_type() == Msg::ELoot) requirePicture(XConsts::ResourcesSpriteloot, "_card");
    if (item.item_type() != Msg::EHero) return;

    requirePicture(XConsts::ResourcesSpriteHeroCard, "_card");
    requirePicture(XConsts::ResourcesSpriteHeroHead, "_head");
    const std::string model = XConsts::KModelFolder + item.model_res_name();
    check.Require(Engine::LoadModel(model) != nullptr, item, "model_res_name", "there is no model " + model);
}

}  // namespace

void CheckArt(const TableSet& tables, Report& report) {
    Checker check(tables, report);
    for (const auto& item : check.Rows<Config::item>()) CheckItemArt(check, item);

    // Folder and name are joined without a separator, so the slash is added to the atlas name
    // here.
    const std::string mainAtlas = fmt::format("{}/", XConsts::SpriteAtlas_Main);
    CheckSpriteColumn<Config::campaign>(check, "icon_res", mainAtlas);
    CheckSpriteColumn<Config::campaign>(check, "ad_res", XConsts::Res_Main_Big);
    CheckSpriteColumn<Config::chest>(check, "icon", mainAtlas);
    CheckSpriteColumn<Config::chest>(check, "little_show_item_spicon", mainAtlas);
    CheckSpriteColumn<Config::event_shops>(check, "res_name", mainAtlas);
    CheckSpriteColumn<Config::loots>(check, "icon", mainAtlas);
    CheckSpriteColumn<Config::nations>(check, "brief", fmt::format("{}/", XConsts::SpriteAtlas_Flags));
    CheckSpriteColumn<Config::skill>(check, "icon_name", mainAtlas);
}

}  // namespace TableCompiler
