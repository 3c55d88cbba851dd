#include "screens/collection/relic_details/relic_forge.h"

#include "cards/card_painting.h"
#include "data/rules/safe_numbers.h"
#include "player/xrole.h"
#include "screens/collection/relic_details/xrelic_details_single.h"
#include "ui/ui.h"

REGISTER_COMPONENT(RelicForge);

void RelicForge::ListFields(Fields& fields) {
    fields.Required(NAMED(mListForgeItem, mNextRelicsIcon, mForgeName, mStarNum, mNameStarNum));
    fields.Required(NAMED(mBtnNextRelics, mBtnCraft, mCraftMask));
}

void RelicForge::OnCreated() {
    mBtnNextRelics->mOnClick.Add(this, &RelicForge::EventNextRelics);
    mBtnCraft->mOnClick.Add(this, [this] {
        if (mIfCanCraft) mOnCraft();
    });
}

void RelicForge::Refresh(const ItemPtr& relic) {
    mItem = relic;
    const ItemRow row = XRole::_GetStaticItem(relic->static_id());
    const ItemRow next = row && row->cur_star() != row->max_star() ? XRole::_GetStaticItem(row->id() + 1) : nullptr;
    SetActive(next != nullptr);
    if (!next) return;

    mListForgeItem.front()->RefreshInterfaceInfo(General::GetRelics(row->res_name() + "_card"), row->cur_star());
    ShowNextStar(*next);
    ShowMaterials(*row);

    Extensions::SetVisible(*mCraftMask, !mIfCanCraft);
}

void RelicForge::ShowNextStar(const Config::item::Record& next) {
    mNextRelicsIcon->SetSprite(General::GetRelics(next.res_name() + "_card"));
    mForgeName->SetText(" " + Obrim::Translator::Get(next.name(), ""));
    mStarNum->SetText(ToText(next.cur_star()));
    mNameStarNum->SetText(ToText(next.cur_star()));
}

void RelicForge::ShowMaterials(const Config::item::Record& recipe) {
    mIfCanCraft = true;
    for (int material = 0; material + 1 < std::ssize(mListForgeItem); ++material) {
        XForgeItem& cell = *mListForgeItem[material + 1];
        const int32_t id = material < recipe.material_ids_size() ? recipe.material_ids(material) : 0;
        const ItemRow row = id == 0 ? nullptr : XRole::_GetStaticItem(id);
        cell.SetActive(row != nullptr);
        if (!row) continue;
        const bool hasEnough =
            cell.RefreshInterfaceInfo(*row, EntryOr(recipe.material_nums(), material, "material_nums"));
        if (!hasEnough) mIfCanCraft = false;
    }
}

void RelicForge::EventNextRelics() {
    const ItemPtr forged = CopyOf(*mItem);
    forged->set_static_id(mItem->static_id() + 1);
    Windowing::ShowForm<XRelicDetailsSingle>()->RefreshInterfaceInfo(forged);
}
