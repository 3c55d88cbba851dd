/*
 * Shows one catalyst, its recipe and its sources, and sends the request to craft it.
 * RefreshInterfaceInfo() is the single way in: it fetches the stack again, then fills the crafting
 * and source parts, so a craft, a return from a window above and the back button all repaint
 * through it. A tap on a material opens a further window of the same class, entered in the list
 * that XTeams keeps. EventBack() goes through that list, so that the windows below show the new
 * counts.
 */
#include "screens/collection/crafting/xcatelyst_synthesis.h"

#include "cards/card_painting.h"
#include "player/helpers/x_loot_mgr.h"
#include "player/xrole.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/hub/xinventory.h"
#include "screens/main/teams/xteams.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XCatelystSynthesis);

void XCatelystSynthesis::ListFields(Fields& fields) {
    fields.Required(NAMED(mTitleName, mXItem, mBtnBack));
    fields.Required(NAMED(mPart2, mName, mRightIcon, mListLeftIcon, mListNeedNum, mListOwnNum, mListBtn));
    fields.Required(NAMED(mCraftCost, mBtnCraft, mCraftMask));
    fields.Required(NAMED(mPart3, mBtnViewPack, mViewPackCost));
    fields.Required(NAMED(mPart4, mPart4TitleName, mListSourcesItem));
}

void XCatelystSynthesis::OnCreated() {
    sXCatelystSynthesis = this;
    mBtnCraft->mOnClick.Add(this, &XCatelystSynthesis::EventCraft);
    mBtnBack->mOnClick.Add(this, &XCatelystSynthesis::EventBack);
}

Ref<XCatelystSynthesis> XCatelystSynthesis::Open(const ItemPtr& catalyst) {
    const auto form = OpenUIForm(UIFormNameForMultiObj("XCatelystSynthesis")).As<XCatelystSynthesis>();
    form->RefreshInterfaceInfo(catalyst, false);
    return form;
}

void XCatelystSynthesis::OpenRegistered(const ItemPtr& catalyst) {
    const Ref<XCatelystSynthesis> form = Open(catalyst);
    XTeams::sXTeams->mListXCatelystSynthesis.push_back(form);
}

// The window above may have crafted one of the materials.
void XCatelystSynthesis::Redisplay() {
    PageForm::Redisplay();
    RefreshInterfaceInfo(mItem, mIsPack);
}

// Refresh() and Redisplay() pass mItem itself, so after the assignment below catalyst is already
// the new stack. Only its static id is needed, and that is read first.
void XCatelystSynthesis::RefreshInterfaceInfo(const ItemPtr& catalyst, bool isPack) {
    // The stack may have been blank when it was handed over, or have been used up since.
    mItem = XRole::instance()->GetItemAnyway(Msg::ECatalyst, catalyst->static_id());
    mIsPack = isPack;
    // ShowCrafting() only ever lowers this, so it has to be raised again on each refresh. It stays
    // true when no recipe is shown.
    mIsCanCraft = true;

    const ItemRow row = XRole::_GetStaticItem(mItem->static_id());
    const std::string name = row ? Obrim::Translator::Get(row->name(), "") : "";
    mTitleName->SetText(name);
    mXItem->RefreshInterfaceInfoInventoryCatalyst(mItem);

    // A pack shows the card alone, so neither the recipe nor the sources are looked up.
    if (isPack) {
        for (const Ref<Node>& part : {mPart2, mPart3, mPart4}) part->SetActive(false);
        return;
    }
    // A zero in the first slot counts as no recipe. An item without a row has none either, and its
    // name is empty.
    const bool hasRecipe = row && row->material_ids_size() > 0 && row->material_ids(0) != 0;
    mPart2->SetActive(hasRecipe);
    if (hasRecipe) ShowCrafting(name);
    ShowSources(name);
}

void XCatelystSynthesis::ShowCrafting(const std::string& name) {
    mRightIcon->SetSprite(mXItem->mCatalystsIcon->GetSprite());
    mName->SetText(ToUpper("CRAFT " + name));

    const std::vector<Recipe::Material> materials = Recipe::MaterialsOf(*mItem);
    for (size_t slot = 0; slot < mListLeftIcon.size(); ++slot) {
        const bool isUsed = slot < materials.size();
        mListLeftIcon[slot]->GetNode().Parent()->SetActive(isUsed);
        if (!isUsed) continue;
        ShowMaterial(slot, materials[slot]);
        // One short material is enough: with 5 of 5 and 2 of 3 the craft is off.
        if (!materials[slot].IsOwned()) mIsCanCraft = false;
    }

    const int32_t price = XRole::GetEvolveMoney(*mItem);
    // Gold is tested apart from mIsCanCraft: with all materials there, a price of 500 and 499 gold
    // still put the mask on.
    const bool isPossible = mIsCanCraft && XRole::instance()->GetItemNum(Msg::EGold) >= price;
    mCraftCost->SetText(" " + std::to_string(price));
    mCraftMask->SetActive(!isPossible);
}

void XCatelystSynthesis::ShowMaterial(size_t slot, const Recipe::Material& material) {
    mListLeftIcon[slot]->SetSprite(Recipe::PictureOf(material));
    mListNeedNum[slot]->SetText(std::to_string(material.mNeeded));
    Recipe::ShowOwned(*mListOwnNum[slot], material.mStack->nums(), material.mNeeded);
    // A slot is painted again on every refresh. Without the removal, taps would pile up and one
    // touch would open several windows, or the window of an earlier material.
    mListBtn[slot]->mOnClick.RemoveAll(this);
    // The stack is captured by value, because the list that material refers to is gone once
    // ShowCrafting() returns.
    mListBtn[slot]->mOnClick.Add(this, [stack = material.mStack] { OpenRegistered(stack); });
}

void XCatelystSynthesis::ShowSources(const std::string& name) {
    const std::vector<BattleRow> sources = XLootMgr::Instance().GetLootBattleSource(mItem->static_id());
    mPart4->SetActive(!sources.empty());
    mPart4TitleName->SetText(LM::Format("QUEST_FOR_", name));
    for (size_t line = 0; line < mListSourcesItem.size(); ++line) {
        // This comes before Refresh(), which hides the line again when the stage's campaign has no
        // row. The other order would bring such a line back.
        mListSourcesItem[line]->SetActive(line < sources.size());
        if (line < sources.size()) mListSourcesItem[line]->Refresh(sources[line]);
    }
}

void XCatelystSynthesis::EventCraft() {
    // The mask stands for both materials and gold, as ShowCrafting() last worked them out.
    if (mCraftMask->IsActive()) return;
    const auto onCrafted = [this] {
        // The hub's card data is renewed first, then this window with its new counts.
        Dravel::sDravel->RefreshLatestCardInfo();
        Refresh();
    };
    XRole::instance()->ReqEvolveItem(mItem->id(), Msg::ECatalyst, {this, onCrafted});
}

void XCatelystSynthesis::EventBack() {
    for (const Ref<XCatelystSynthesis>& form : XTeams::sXTeams->mListXCatelystSynthesis) form->Refresh();
    CloseUIFormForMultiObj();

    const Ref<XInventory> inventory = XInventory::sXInventory;
    // The inventory may never have been opened, or be hidden under another screen. It is repainted
    // only when it is in view.
    if (!inventory || !inventory->GetNode().IsActiveInHierarchy()) return;
    // A craft can add a stack or use one up, which changes the number of lines as well.
    inventory->RefreshInterfaceInfo();
    inventory->mLVS->RefreshCells();
}
