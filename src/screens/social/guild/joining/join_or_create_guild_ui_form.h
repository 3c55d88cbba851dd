#pragma once

#include "ui/lists/recycling_list.h"
#include "ui/windows/base_ui_form.h"

// The JOIN tab of a player without a guild: a banner, the search and the recommended guilds.
class JoinOrCreateGuildUIForm final : public Windowing::BaseUIForm {
public:
    // Asks for the recommendations of every country.
    static constexpr int32_t KAnyNation = -1;

    // Asks for the recommendations unless the player state holds some, which it then does for the run.
    void RefreshGuildList();

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;
    void OnFirstFrame() override;

    // The form is also shown once while it loads, which must ask for nothing.
    bool mIsEnterStarFun = false;

    Ref<RecyclingList> mJoinLoop;
    Ref<Node> mJoinPanle, mNoJoinPanle;
    Ref<Text> mLockRankLabel;
};
