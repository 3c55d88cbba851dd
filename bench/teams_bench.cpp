#include <array>

#include "engine/graphics/renderer/renderer.h"
#include "engine/platform/window.h"
#include "framework/util/data_dirty.h"
#include "measure.h"
#include "player/xrole.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/teams/xteams.h"
#include "support/driver/game_driver.h"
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
class TeamsPage final : public Testing::GameDriver {
public:
    TeamsPage() {
        StartVeteran();
        Click("XMenu/CARDS");
        const Msg::RoleInfo veteran = *XRole::instance()->RoleInfo();
        mRecords = {WithHeroes(veteran, 5'000), WithHeroes(veteran, 60)};
    }

    // Each frame is wheeled on by a whole line, so that it recycles one.
    Comparison CompareFrames(bool isDrawn) {
        constexpr int KRounds = 41;
        constexpr float KNotchesPerLine = 2.9f;
        const auto scrollingFrame = [&] {
            Input::FeedPointerMove(Screen::Bounds().Center());
            Input::FeedWheel(-KNotchesPerLine);
            GetApplication().Step();
            if (isDrawn) Draw();
        };
        mTurn = 0;
        ShowNextRecord();
        return Compare(scrollingFrame, scrollingFrame, KRounds, [this] { ShowNextRecord(); });
    }

private:
    void Draw() {
        Engine::Renderer& renderer = GetApplication().GetWindow().GetRenderer();
        renderer.DrawFrame();
        ReadOnePixel(renderer.Target());
    }

    void ShowNextRecord() {
        constexpr int KFirstLine = 8;
        XRole::instance()->SetRoleInfo(mRecords[mTurn++ % mRecords.size()]);
        DataDirty::TeamDirgy = true;
        Dravel::sDravel->RefreshInterfaceInfo();
        XTeams::sXTeams->mLVS->RefillCells(KFirstLine);
        // The frame that follows a change of record is not the one to time.
        GetApplication().Step();
        GetApplication().Capture();
    }

    std::array<Msg::RoleInfo, 2> mRecords;
    size_t mTurn = 0;
};

MEASURE(TeamsPageFrame) {
    TeamsPage page;
    Report("teams page frame with 5,000 heroes, against 60", page.CompareFrames(true), 1.2);
    Report("the same without drawing", page.CompareFrames(false), 1.2);
}

}  // namespace
}  // namespace Bench
