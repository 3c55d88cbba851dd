#pragma once

#include <vector>

#include "ui/windows/base_ui_form.h"

// The tabs JOIN and CREATE, which a player without a guild finds at the top of the GUILD page.
class JoinOrCreateGuildTopUIForm final : public Windowing::BaseUIForm {
public:
    static constexpr int KJoinTab = 0;
    static constexpr int KCreateTab = 1;

    // With `isDisable` only the looks change, and no window is opened or closed.
    void SetBtnState(int index, bool isDisable);

    // While the tabs are open, the resource bar lies in their layer.
    void Display() override;
    void Hiding() override;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;

    void OpenJoinList();
    void OpenEditor();

    int mCurClickIndex = KJoinTab;
    Color mSelectColor = Colors::KWhite;
    Color mUnSelectColor;
    Ref<Node> mBgUp;

    // By tab: its button, its pressed look and its released look.
    std::vector<Ref<Button>> mBtn;
    std::vector<Ref<Node>> mBtnDown, mBtnUp;
    Ref<Text> mJoinLabel, mCreateLabel, mLockRankLabel;
    Ref<Node> mNoCreatePanle;
};
