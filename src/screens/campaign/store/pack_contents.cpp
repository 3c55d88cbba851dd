/*
 * Fills the display of what a pack holds, straight from its chest row. PackContents::Show drives
 * two independent halves: the small show, which is a row of heads, a lone picture or a lone card,
 * and the drop list, whose lines each look for their own data and hide when there is none. The
 * components remember nothing of the last pack, so each pass sets the visibility of the reused
 * cells again. Item ids go through FindPackItem before they become pictures.
 */
#include "screens/campaign/store/pack_contents.h"

#include "cards/card_painting.h"
#include "data/cfg_mgr.h"
#include "data/x_game_config.h"
#include "framework/framework.h"
#include "player/xrole.h"

REGISTER_COMPONENT(XPackDropRatePrompt);
REGISTER_COMPONENT(XPackHeroHeadItem);
REGISTER_COMPONENT(PackContents);

ItemRow FindPackItem(int32_t staticId) {
    ItemRow row = XRole::_GetStaticItem(staticId);
    // An id without a static row returns null with no log here; the log is for a row whose type
    // lies outside the range. The test counts on the card types lying together from EHero to
    // ELoot.
    if (!row || (row->item_type() >= Msg::EHero && row->item_type() <= Msg::ELoot)) return row;
    XDebug::LogErrorFormat("A pack has no card for item {0}", staticId);
    return nullptr;
}

SpritePtr PackItemPicture(const Config::item::Record& row) {
    switch (row.item_type()) {
        case Msg::EHero: return General::GetHeroHead(row.res_name() + "_head");
        case Msg::EGear: return General::GetRelics(row.res_name() + "_card");
        case Msg::ECatalyst: return General::GetCatalysts(row.res_name() + "_card");
        // Loot lands here, and so would any other type, so a row should come through FindPackItem
        // first.
        default: return General::GetLoot(row.res_name() + "_card");
    }
}

void XPackDropRatePrompt::Refresh(const Config::chest::Record& pack, int position, bool isFixedEntry) {
    SetActive(isFixedEntry ? ShowFixedEntry(pack, position) : ShowLootGroup(pack, position));
}

bool XPackDropRatePrompt::ShowLootGroup(const Config::chest::Record& pack, int position) {
    // The id is read before any check of the position. That holds because ShowDropList passes only
    // positions below loots_ids_size(); the test below covers a list of minimums that is shorter
    // than the ids.
    const LootsRow group = CfgMgr::GetRecordById<Config::loots>(pack.loots_ids(position));
    if (!group || position >= pack.loots_nums_mins_size()) return false;
    const SpritePtr icon = General::GetMainAtlasSprite(group->icon());
    mIcon->SetSprite(icon ? icon : General::GetMainAtlasSprite("star"));
    mPrompt->SetText(Format("{0} {1}", pack.loots_nums_mins(position), group->name()));
    return true;
}

bool XPackDropRatePrompt::ShowFixedEntry(const Config::chest::Record& pack, int position) {
    // The three lists run in parallel, so the shortest sets the end: with 3 ids, 3 types and 2
    // numbers, position 2 hides its line.
    if (position >= std::min({pack.speloot_ids_size(), pack.speloot_types_size(), pack.speloot_nums_size()}))
        return false;
    const auto type = static_cast<Msg::TItemType>(pack.speloot_types(position));
    const int32_t id = pack.speloot_ids(position);
    General::RefreshCoinIcon(type, id, *mIcon);
    mPrompt->SetText(Format("{0} {1}", pack.speloot_nums(position), General::GetItemTypeName(type, id)));
    return true;
}

void XPackHeroHeadItem::Refresh(int32_t staticId) {
    const ItemRow row = FindPackItem(staticId);
    SetActive(row != nullptr);
    if (!row) return;
    mIcon->SetSprite(PackItemPicture(*row));
    mStar->SetActive(false);
    mHigh->SetActive(false);
    mLow->SetText(std::to_string(row->max_star()));
}

void PackContents::ListFields(Fields& fields) {
    fields.Required(NAMED(mListLittleShow, mLittleIocn, mListHeroHead, mListDropRatePrompt));
}

void PackContents::Show(const Config::chest::Record& pack, TPlace place) {
    ShowLittle(pack, place);
    ShowDropList(pack);
}

void PackContents::ShowLittle(const Config::chest::Record& pack, TPlace place) {
    const auto& ids = pack.little_show_item_ids();
    for (const Ref<XItem>& card : mListLittleShow) card->SetActive(false);
    mLittleIocn->SetActive(false);
    // The row of heads is for two ids or more; a lone id has a picture or card of its own.
    mListHeroHead.front()->GetNode().Parent()->SetActive(ids.size() > 1);

    if (ids.empty()) {
        XDebug::LogErrorFormat("Pack {0} has no small show", pack.id());
    } else if (ids.size() > 1) {
        for (int head = 0; head < std::ssize(mListHeroHead); ++head) {
            // Hidden first, since Refresh turns on only a head that has an id: with 5 heads and 3
            // ids, heads 3 and 4 stay off.
            mListHeroHead[head]->SetActive(false);
            if (head < ids.size()) mListHeroHead[head]->Refresh(ids[head]);
        }
    } else if (place == TPlace::EDetails && ids[0] <= 0) {
        ShowPicture(pack.little_show_item_spicon());
    } else if (ids[0] < 0) {
        // The minus sign stays in the name, so an id of -2 asks for "box-2".
        ShowPicture(Format("box{0}", ids[0]));
    } else {
        ShowLittleCard(ids[0]);
    }
}

void PackContents::ShowPicture(const std::string& spriteName) {
    mLittleIocn->SetActive(true);
    mLittleIocn->SetSprite(General::GetMainAtlasSprite(spriteName));
}

// The loot card stays as its layout has it.
void PackContents::ShowLittleCard(int32_t staticId) {
    const ItemRow row = FindPackItem(staticId);
    if (!row) return;
    const auto type = static_cast<Msg::TItemType>(row->item_type());
    // The item type is the index, so the layout needs a cell for each value up to that of ELoot;
    // at() throws on a shorter list.
    XItem& card = *mListLittleShow.at(type);
    card.SetActive(true);
    if (type != Msg::ELoot) card.RefreshEventStore(XRole::instance()->GetItemAnyway(type, staticId));
}

// The loot groups, and then the fixed entries.
void PackContents::ShowDropList(const Config::chest::Record& pack) {
    const int groups = pack.loots_ids_size();
    for (int line = 0; line < std::ssize(mListDropRatePrompt); ++line) {
        const bool isFixedEntry = line >= groups;
        mListDropRatePrompt[line]->Refresh(pack, isFixedEntry ? line - groups : line, isFixedEntry);
    }
}
