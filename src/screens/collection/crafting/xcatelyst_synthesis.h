#pragma once

#include <string>
#include <vector>

#include "cards/xitem.h"
#include "screens/collection/crafting/recipe.h"
#include "screens/collection/crafting/xsources_item.h"
#include "ui/windows/base_ui_form.h"

// One catalyst: how many the player has, how to craft another, and which stages drop it. A tap on a material opens one
// more of these windows, so the player can walk down a recipe and craft from the bottom up.
//
//     XCatelystSynthesis::OpenRegistered(stack);
//     Windowing::ShowForm<XCatelystSynthesis>()->RefreshInterfaceInfo(stack, true);  // Only the card, for a pack.
class XCatelystSynthesis final : public Windowing::PageForm {
public:
    // The instance created last, which need not be the one in view.
    static inline Ref<XCatelystSynthesis> sXCatelystSynthesis;

    // Opens a new instance on this catalyst.
    static Ref<XCatelystSynthesis> Open(const ItemPtr& catalyst);
    // The same, entered in XTeams::mListXCatelystSynthesis.
    static void OpenRegistered(const ItemPtr& catalyst);

    void RefreshInterfaceInfo(const ItemPtr& catalyst, bool isPack);
    void Refresh() { RefreshInterfaceInfo(mItem, false); }
    void EventCraft();
    void EventBack();

    void Redisplay() override;
    void ListFields(Fields& fields) override;

    // The owned stack, or a blank one.
    ItemPtr mItem;
    // Whether every material is there; gold is not counted.
    bool mIsCanCraft = true;

private:
    void OnCreated() override;

    void ShowCrafting(const std::string& name);
    void ShowMaterial(size_t slot, const Recipe::Material& material);
    void ShowSources(const std::string& name);

    bool mIsPack = false;

    Ref<Text> mTitleName;
    Ref<XItem> mXItem;
    Ref<Button> mBtnBack;

    // Crafting. The four lists have one entry for each slot, and a slot is its icon's parent.
    Ref<Node> mPart2;
    Ref<Text> mName;
    Ref<Image> mRightIcon;
    std::vector<Ref<Image>> mListLeftIcon;
    std::vector<Ref<Text>> mListNeedNum, mListOwnNum;
    std::vector<Ref<Button>> mListBtn;
    Ref<Text> mCraftCost;
    Ref<Button> mBtnCraft;
    Ref<Node> mCraftMask;

    // An offer of a pack. It has no behaviour, and the layout keeps it inactive.
    Ref<Node> mPart3;
    Ref<Button> mBtnViewPack;
    Ref<Text> mViewPackCost;

    // Where to get it.
    Ref<Node> mPart4;
    Ref<Text> mPart4TitleName;
    std::vector<Ref<XSourcesItem>> mListSourcesItem;
};
