#include <array>

#include "drawn_game.h"
#include "framework/util/data_dirty.h"
#include "measure.h"
#include "player/xrole.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/teams/xteams.h"
#include "support/server/veteran.h"

namespace Bench {
namespace {

// The record with this many heroes, all but those of its teams alike, so that every line costs the same to draw.
Msg::RoleInfo WithHeroes(Msg::RoleInfo record, int count) {
    constexpr int KHeroesInTeams = 13;
    constexpr int32_t KCommonHero = 1011;
    auto& heroes = *record.mutable_extend_info()->mutable_items_ary(Msg::EHero)->mutable_item_ary();
    heroes.DeleteSubrange(KHeroesInTeams, heroes.size() - KHeroesInTeams);
    while (heroes.size() < count) Support::AddCard(record, KCommonHero);
    return record;
}

// Shows the teams page of two records in turns.
class TeamsPage final : public DrawnGame {
public:
    TeamsPage() {
        StartVeteran();
        Click("XMenu/CARDS");
        const Msg::RoleInfo veteran = *XRole::instance()->RoleInfo();
        mRecords = {WithHeroes(veteran, 5'000), WithHeroes(veteran, 60)};
    }

    Comparison CompareFrames(bool isDrawn) {
        constexpr int KRounds = 41;
        const auto frame = [&] {
            ScrollOneLine();
            if (isDrawn) Draw();
        };
        mTurn = 0;
        ShowNextRecord();
        return Compare(frame, frame, KRounds, [this] { ShowNextRecord(); });
    }

private:
    // A frame that recycles a line.
    void ScrollOneLine() {
        constexpr float KNotchesPerLine = 2.9f;
        Input::FeedPointerMove(Screen::Bounds().Center());
        Input::FeedWheel(-KNotchesPerLine);
        GetApplication().Step();
    }

    void ShowNextRecord() {
        constexpr int KWarmUpFrames = 10;
        XRole::instance()->SetRoleInfo(mRecords[mTurn++ % mRecords.size()]);
        DataDirty::TeamDirgy = true;
        Dravel::sDravel->RefreshInterfaceInfo();
        XTeams::sXTeams->mLVS->RefillCells(0);
        // Loading a record empties the processor's caches, the more so the larger it is. That is not the frame's cost.
        for (int frame = 0; frame < KWarmUpFrames; ++frame) ScrollOneLine();
        GetApplication().Capture();
        ScrollOneLine();
    }

    std::array<Msg::RoleInfo, 2> mRecords;
    size_t mTurn = 0;
};

MEASURE(TeamsPageFrame) {
    TeamsPage page;
    Report(THeadline::EListRatio, "teams page frame with 5,000 heroes, against 60", page.CompareFrames(true));
    Report("the same without drawing", page.CompareFrames(false), 1.2);
}

}  // namespace
}  // namespace Bench
