#pragma once

#include <vector>

#include "screens/social/support/friend_heros_grid_single_item.h"
#include "ui/lists/scroll_cell.h"

// A list line of three player cards, in the supporter chooser or in the friends list.
class FriendItem final : public Component, public IScrollCell {
public:
    static constexpr const char* KLayout = "Prefabs/Main/Friend/FriendItem";
    static constexpr int KLineCount = 3;

    void ScrollCellIndex(int index) override;

    void ListFields(Fields& fields) override { fields.Required(NAMED(mFriendHerosGridSingleItem)); }

private:
    void OnHidden() override { ShowNewbieTip(false); }

    // `first` is the place of the line's left card within its section.
    void BindSupporters(int section, size_t first);
    void BindFriends(int section, size_t first);
    void ShowNewbieTip(bool isShow);

    std::vector<Ref<FriendHerosGridSingleItem>> mFriendHerosGridSingleItem;
};
