#pragma once

#include "data/tables/rows.h"
#include "engine/engine.h"

// Shows what a pack costs, and tells whether the player can pay it.
bool ShowPackPrice(const Config::chest::Record& pack, Image& coin, Text& amount);

// The heading of a pack's details and of its show. The resource bar counts the gems, so a pack that is sold for gems or
// for nothing gets its name alone; any other has the player's balance of its currency beside the name.
class PackTitle final : public Component {
public:
    void Show(const Config::chest::Record& pack);

    void ListFields(Fields& fields) override;

private:
    Ref<Text> mOneTitleName;
    Ref<Image> mOneTitleCoinIcon;
    Ref<Text> mOneTitleCoinNum;
    Ref<Text> mTwoTitleName;
};
