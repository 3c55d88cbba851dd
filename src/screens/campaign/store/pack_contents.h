#pragma once

#include <vector>

#include "cards/xitem.h"
#include "data/tables/rows.h"

// The row of an item that a pack can show as a card: a hero, relic, catalyst or loot. Any other id is logged and gives
// none.
ItemRow FindPackItem(int32_t staticId);
// A hero's head, or the picture of any other such item.
SpritePtr PackItemPicture(const Config::item::Record& row);

// One line of a pack's drop list.
class XPackDropRatePrompt final : public Component {
public:
    // `position` is among the pack's fixed entries, or else among its loot groups. A line without data hides itself.
    void Refresh(const Config::chest::Record& pack, int position, bool isFixedEntry);

    void ListFields(Fields& fields) override { fields.Required(NAMED(mIcon, mPrompt)); }

private:
    bool ShowLootGroup(const Config::chest::Record& pack, int position);
    bool ShowFixedEntry(const Config::chest::Record& pack, int position);

    Ref<Image> mIcon;
    Ref<Text> mPrompt;
};

// A small picture of something that a pack may hold, with the stars that it can reach.
class XPackHeroHeadItem final : public Component {
public:
    // An id without a picture hides it.
    void Refresh(int32_t staticId);

    void ListFields(Fields& fields) override { fields.Required(NAMED(mIcon, mLow, mHigh, mStar)); }

private:
    Ref<Image> mIcon;
    Ref<Text> mLow, mHigh;
    Ref<Node> mStar;
};

// What a pack holds: the small show of pictures beside the drop list. The details and each tier of the drop rates have
// one.
class PackContents final : public Component {
public:
    // Where a lone id stands for no item, the details show the pack's own picture and a tier shows a numbered box.
    enum class TPlace { EDetails, ETier };

    void Show(const Config::chest::Record& pack, TPlace place);

    void ListFields(Fields& fields) override;

private:
    void ShowLittle(const Config::chest::Record& pack, TPlace place);
    void ShowPicture(const std::string& spriteName);
    void ShowLittleCard(int32_t staticId);
    void ShowDropList(const Config::chest::Record& pack);

    // By item type.
    std::vector<Ref<XItem>> mListLittleShow;
    Ref<Image> mLittleIocn;
    // All under one parent.
    std::vector<Ref<XPackHeroHeadItem>> mListHeroHead;
    std::vector<Ref<XPackDropRatePrompt>> mListDropRatePrompt;
};
