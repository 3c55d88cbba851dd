#pragma once

#include "data/tables/rows.h"
#include "engine/engine.h"

// One line of a where-to-get list: a stage that can drop the item. It leads there once the player holds a star in that
// stage; until then it is dark, and a tap tells why.
class XSourcesItem final : public Component {
public:
    void Refresh(const BattleRow& battle);
    void SetBright() { ShowLocked(false); }
    void SetDark() { ShowLocked(true); }
    // Opens the stage's supporter chooser.
    void EventOnClick();

    void ListFields(Fields& fields) override;

    BattleRow mBattleRecord;

private:
    void ShowLocked(bool isLocked);
    void BindTap(const Config::campaign::Record& campaign, bool isWon);

    // The stage, and its section.
    Ref<Text> mName1, mName2;
    Ref<Image> mIcon;
    Ref<Node> mMask, mLock, mArrow;
    Ref<Button> mBtn;
};
