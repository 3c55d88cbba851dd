#include <fmt/format.h>

#include <set>

#include "drawn_game.h"
#include "ui/ui.h"

namespace Bench {
namespace {

// Goes through the screens by taps, as a player does who has just started the game.
class Tour final : public DrawnGame {
public:
    Tour() {
        StartVeteran();
        KeepArtCurrent();
    }

    // Taps each in turn, and reports the longest frame wherever that opens a window for the first time.
    void Follow(std::initializer_list<std::string_view> taps) {
        for (const std::string_view query : taps) {
            UntilReady(query);
            const double longest = LongestFrameAfterTap(PointOf(query));
            std::vector<std::string> opened = NewWindows();
            if (std::ranges::count(KTabs, query) > 0 && mSeen.emplace(query).second) opened.emplace_back(query);
            if (opened.empty()) continue;
            Report(fmt::format("longest frame while {} opens, in ms", opened.back()), longest, KLongestFrame);
        }
    }

private:
    static constexpr double KLongestFrame = 3 * 1000.0 / Time::KFramesPerSecond;
    // A second: the fade and the swing that a window opens with, and the server's answer that some wait for.
    static constexpr int KFramesOfAnOpening = Time::KFramesPerSecond;

    // The main thread's time: what the graphics driver does on other threads is a graphics card's work.
    double LongestFrameAfterTap(Vec2 point) {
        Input::FeedPointerDown(Testing::FlipY(point));
        Frame();
        Input::FeedPointerUp(Testing::FlipY(point));
        double longest = 0;
        for (int frame = 0; frame < KFramesOfAnOpening; ++frame) {
            GameDriver::BeforeFrame();  // NOLINT(bugprone-parent-virtual-call): the frame as the game has it.
            const double start = ThreadMilliseconds();
            GetApplication().Step();
            Draw();
            longest = std::max(longest, ThreadMilliseconds() - start);
            // So the next frame has to take in all of their work at once, which is the worst case.
            GetRenderer().Resources().sprites.WaitForWorkers();
        }
        return longest;
    }

    std::vector<std::string> NewWindows() {
        std::vector<std::string> names;
        for (const auto& form : GetApplication().GetWorld().FindAll<Windowing::BaseUIForm>()) {
            const Windowing::BaseUIForm& shown = *form;
            const std::string name = Engine::TypeName(typeid(shown));
            if (form->IsShown() && mSeen.insert(name).second) names.push_back(name);
        }
        return names;
    }

    std::set<std::string, std::less<>> mSeen;
};

MEASURE(FirstOpenings) {
    Tour tour;
    tour.Follow({"XMenu/CARDS", "mBtnTeamDetails", "XTeamIntel/back", "mBtnEditName", "XEditName/mBtnCancel"});
    tour.Follow({"XTeams/mBtnIncrease", "mBtnNoThanks"});
    tour.Follow({"XTeamFormation/XItem#3", "mBtnHeroSkill", "XHeroSkill/mBtnClose", "mBtnEye", "XBigCard/back"});
    tour.Follow({"mBtnPowerUp", "XPowerUpHero/back", "mBtnEvolve", "XEvolveHero/mListItem#2"});
    tour.Follow({"XCatelystSynthesis/back", "XEvolveHero/back", "mBtnAwakenHero", "XAwakenHero/back"});
    tour.Follow({"XheroDetails/mBtnBack"});
    tour.Follow({"XTeams/mBtnSort", "XSortHeroes/mBtnClose"});
    tour.Follow({"Dravel/tabs/GEAR", "XItemLine_Relics/XItem#1"});
    tour.Follow({"mBtnPowerUp", "XPowerUpRelic/back"});
    tour.Follow({"XRelicDetails/back", "mOpenStanminaUIFormBtn", "GetStanminaUIForm/mCloseBtn"});
    tour.Follow({"mBtnRank", "mBtnEditInfo", "mBtnEditFlag", "SelectCountryUIForm/mCloseBtn"});
    tour.Follow({"XEditProfile/mBtnCancel", "mBtnCollection", "XCollection/back", "XPlayerProfile/mBtnBack"});
    tour.Follow({"XMenu/GUILD", "createTab", "mSetGuildIconBtn", "SelectGuildTagUIForm/mCloseBtn"});
    tour.Follow({"XMenu/INBOX", "Welcome to Quellstar", "mClaimBtn"});
    tour.Follow({"XMenu/STORE", "Comet Pack I", "DROP RATES", "XActivityPackDropRate/back", "XPackDetails/mBtnBack"});
    tour.Follow({"Relic Pack", "PackBigShow/XItem", "XRelicDetailsSingle/back", "XPackDetails/mBtnBack"});
    tour.Follow({"Hero Pack", "OPEN PACK", "CONTINUE"});
    tour.Follow({"mBtnSettings", "XFormSetting/DONE"});
    tour.Follow({"XMenu/PLAY", "The Fallen Star", "CustomItem0/btn"});
}

void MeasureTabs(Vec2 screenSize, THeadline headline) {
    constexpr int KRounds = 41;
    DrawnGame game(screenSize);
    game.KeepArtCurrent();
    game.StartVeteran();
    for (const std::string_view tab : KTabs) {
        game.Click(tab);
        game.Wait(1);
        game.ReportFrames(headline, tab, KRounds);
        if (screenSize != Screen::KDefaultSize) continue;
        game.ReportDrawCalls();
        game.ReportFillLayers(THeadline::EFillLayersMain, tab);
    }
}

MEASURE(MainScreenFrames) {
    MeasureTabs(Screen::KDefaultSize, THeadline::EFrameRatioMain);
}

MEASURE(SmallMainScreenFrames) {
    MeasureTabs(KSmallWindow, THeadline::EFrameRatioSmallMain);
}

}  // namespace
}  // namespace Bench
