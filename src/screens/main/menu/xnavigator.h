#pragma once

#include <functional>

#include "engine/engine.h"

// The resource bar at the top of the main screen: rank, stamina, gold and gems. While it is active its amounts count
// up or down to each change; each time it becomes active it is brought up to date at once.
class XNavigator final : public Component {
public:
    static inline Ref<XNavigator> sXNavigator;

    // Also rebuilds the card hub's lists.
    void RefreshInterfaceInfo();

    void ListFields(Fields& fields) override;

    Ref<Text> mRank;
    Ref<Text> mGold;
    Ref<Text> mGem;
    Ref<Text> mPhysicalStrength;

private:
    struct Counter {
        // The last amount taken from the record, which the label may still be counting towards.
        int32_t mAmount = 0;
        Tween mTween;
    };

    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;

    void EventLevel();
    void EventGold();
    void EventGem();
    void EventPhysicalStrength();
    void EventRank();

    // False when the amount has not changed.
    bool CountTo(Counter& counter, int32_t amount, std::function<void(int32_t)> show);
    void ShowStamina(int32_t current);

    Ref<Button> mOpenStanminaUIFormBtn;
    Ref<Button> mBtnRank;
    Ref<Button> mBtnVip;

    Counter mGoldNum;
    Counter mGemNum;
    Counter mPSNum;
};
