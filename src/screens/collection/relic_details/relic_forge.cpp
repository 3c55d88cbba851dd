/*
 * Shows a relic beside its next star and the materials for it, and passes a craft tap on through
 * mOnCraft. Refresh does the work in order: it finds the next star, paints the cells, and then
 * sets the mask from the mIfCanCraft that ShowMaterials has just worked out.
 */
#include "screens/collection/relic_details/relic_forge.h"

#include "cards/card_painting.h"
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
    // The row of the next star has the id after this one: a relic with id 7002 at star 2 of 5
    // looks up 7003. At the top star there is no lookup.
    const ItemRow next = row && row->cur_star() != row->max_star() ? XRole::_GetStaticItem(row->id() + 1) : nullptr;
    SetActive(next != nullptr);
    if (!next) return;

    mListForgeItem.front()->RefreshInterfaceInfo(General::GetRelics(row->res_name() + "_card"), row->cur_star());
    ShowNextStar(*next);
    ShowMaterials();

    Extensions::SetVisible(*mCraftMask, !mIfCanCraft);
}

void RelicForge::ShowNextStar(const Config::item::Record& next) {
    mNextRelicsIcon->SetSprite(General::GetRelics(next.res_name() + "_card"));
    mForgeName->SetText(" " + Obrim::Translator::Get(next.name(), ""));
    mStarNum->SetText(ToText(next.cur_star()));
    mNameStarNum->SetText(ToText(next.cur_star()));
}

void RelicForge::ShowMaterials() {
    const std::vector<Recipe::Material> materials = Recipe::MaterialsOf(*mItem);
    mIfCanCraft = true;
    // Cell 0 is the relic, so material 0 goes to cell 1. With four cells and two materials, cells
    // 1 and 2 are filled and cell 3 is hidden.
    for (size_t place = 0; place + 1 < mListForgeItem.size(); ++place) {
        XForgeItem& cell = *mListForgeItem[place + 1];
        cell.SetActive(place < materials.size());
        // Unlike a short-circuiting &&, &= still paints the later cells after one material falls
        // short.
        if (place < materials.size()) mIfCanCraft &= cell.RefreshInterfaceInfo(materials[place]);
    }
}

void RelicForge::EventNextRelics() {
    Windowing::ShowForm<XRelicDetailsSingle>()->RefreshInterfaceInfo(Recipe::NextStar(*mItem));
}
