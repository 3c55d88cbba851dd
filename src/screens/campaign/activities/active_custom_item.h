#pragma once

#include <vector>

#include "cards/card_types.h"
#include "player/record.h"
#include "screens/common/item_line.h"

// An activity's stage as the cell of a grid. The stage list uses ActiveCustomContainer instead, and nothing fills
// these.
class ActiveCustomItem final : public Component {
public:
    void ListFields(Fields& fields) override { fields.Optional(NAMED(mName, mConsumeIcon, mConsumeNum, mStars, mBtn)); }

    Ref<Text> mName;
    Ref<Image> mConsumeIcon;
    Ref<Text> mConsumeNum;
    std::vector<Ref<Image>> mStars;
    Ref<Button> mBtn;

    TLineType mLineType = TLineType::ENone;
    ItemPtr mItem;
    int32_t Id = XItem::KNoItem;
};

// A list line of such cells. It always waits for a pause in the requests before it binds.
class XActiveCustomItemLine_Base : public XItemLine_Base {
public:
    void ListFields(Fields& fields) override { fields.Optional("mListHeroGridSingle", mCells); }

protected:
    explicit XActiveCustomItemLine_Base(TType type) : XItemLine_Base(type) { mIsDelayScrollCellIndex = true; }

    std::vector<Ref<ActiveCustomItem>> mCells;

private:
    void OnFirstFrame() override { BaseStart(); }
    void BaseStart() const;
};

class XItemLine_ActiveCustonItem final : public XActiveCustomItemLine_Base {
public:
    XItemLine_ActiveCustonItem() : XActiveCustomItemLine_Base(TType::EEditRelics) {}

private:
    void _Do_ScrollCellIndex(int index) override;
};
