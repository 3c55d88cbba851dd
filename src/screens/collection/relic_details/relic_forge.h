#pragma once

#include <vector>

#include "data/tables/rows.h"
#include "screens/collection/relic_details/xforge_item.h"

// The part of the relic details that shows what a relic's next star is, and what it takes to forge it.
class RelicForge final : public Component {
public:
    // Switches itself off for a relic that has no next star.
    void Refresh(const ItemPtr& relic);

    void ListFields(Fields& fields) override;

    // The craft button was tapped with every material at hand.
    Handlers<> mOnCraft;

private:
    void OnCreated() override;

    void ShowNextStar(const Config::item::Record& next);
    void ShowMaterials();
    void EventNextRelics();

    ItemPtr mItem;
    bool mIfCanCraft = true;

    // The relic itself, and then its materials.
    std::vector<Ref<XForgeItem>> mListForgeItem;
    Ref<Image> mNextRelicsIcon;
    Ref<Text> mForgeName, mStarNum, mNameStarNum;
    Ref<Button> mBtnNextRelics, mBtnCraft;
    Ref<Node> mCraftMask;
};
