#pragma once

#include <vector>

#include "cards/xitem.h"
#include "data/tables/rows.h"

// The showcase at the top of a pack's details: one featured item after another, as a floating card beside its model.
// A hero's or relic's card alternates between its first level and its last. A tap on the card opens the item's details,
// and a tap elsewhere moves on.
class PackBigShow final : public Component {
public:
    void Start(const Config::chest::Record& pack);
    // Ends the rotation and destroys the models.
    void Stop();

    void ListFields(Fields& fields) override;

private:
    static constexpr float mBigShowAniCD = 6;
    static constexpr float mItemLvAniCD = 2.5f;

    void OnCreated() override;
    void OnTick() override;

    void StartBobbing();
    Ref<Node> MakeModel(const Config::item::Record& row);
    void ShowEntry(int index);
    void SwitchEntry();
    void FlipLevel();
    static void OpenDetails(const ItemPtr& item);

    // The cards by item type, where they rest, and their bobbing.
    Ref<Node> mItemParent;
    std::vector<Ref<XItem>> mListItem;
    std::vector<Vec3> mListFristPos;
    std::vector<Tween> mListTweener;
    // The parents of the heroes' models and of all others.
    Ref<Node> mTra3dHero, mTraRelicsScrolls;
    Ref<CanvasGroup> mCGBlackMask;
    Ref<Button> mBtnOnClick;

    // The featured items and their models; the one that shows, and the type of its card.
    std::vector<ItemRow> mFeatured;
    std::vector<Ref<Node>> mList3dHero;
    int mBigShowIndex = -1;
    int mItemIndex = -1;

    // Waiting for the next entry, for this long so far.
    bool mIsCheckBigShowAni = false;
    float mBigShowAniTime = 0;
    Tween mBigShowTweener;

    // The same for the next change of level.
    bool mIsCheckItemLvAni = false;
    float mItemLvAniTime = 0;
    bool mIsItemLvMax = false;
};
