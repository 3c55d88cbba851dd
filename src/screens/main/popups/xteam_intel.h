#pragma once

#include <vector>

#include "ui/windows/base_ui_form.h"

// One relic of the team details: its name, and the heads of the current team's heroes, who all gain from it.
class XRelicsBuff final : public Component {
public:
    void RefreshIcon(int32_t relicId);

    void ListFields(Fields& fields) override { fields.Required(NAMED(mName, mIcon, mListIcon)); }

private:
    Ref<Text> mName;
    Ref<Image> mIcon;
    // By hero slot, each in a frame of its own.
    std::vector<Ref<Image>> mListIcon;
};

// The details of the current team, as it was saved: its sums, its leader's skill and its relics.
class XTeamIntel final : public Windowing::PageForm {
public:
    static inline Ref<XTeamIntel> sXTeamIntel;

    void Refresh(bool isShowScrolls);

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;

    void RefreshSums();
    void RefreshRelics();
    void RefreshLeader();

    Ref<Button> mBtnClose;
    Ref<Text> mName, mPwr, mHp;
    // The attack of each element, and last the recovery.
    std::vector<Ref<Text>> mListElementDamage;

    Ref<Node> mTitleScrolls, mPromptScrolls, mEmptyScrolls;

    std::vector<Ref<XRelicsBuff>> mListXRelicsBuff;
    Ref<Node> mPromptRelics, mEmptyRelics;

    // These lie in the parent of mLeaderDes. Each head has a frame of its own.
    Ref<Image> mLeaderIcon;
    Ref<Text> mLeaderName, mLeaderDes;
    std::vector<Ref<Image>> mListLeaderBuff;
    Ref<Node> mPromptLeader, mEmptyLeader;
};
