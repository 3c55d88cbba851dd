// What a player waits for with a stopwatch: windows that open, the start, and art that stays put.

#include <fmt/format.h>

#include <set>

#include "battle/board/grid_manager.h"
#include "framework/scenes/director.h"
#include "played_game.h"
#include "screens/main/menu/xmenu.h"
#include "support/driver/battle_bot.h"
#include "ui/ui.h"

namespace Bench {
namespace {

// Three frames.
constexpr double KLongestOpening = 100;
// The campaign map scrolls to its latest stage for 0.8 s once it is shown, which the player watches.
constexpr double KLongestMapScroll = KLongestOpening + 800;
// Behind two fades and the battle's own entrance, which the player watches.
constexpr float KLongestBattleEntrance = 5000;

// Goes through the screens by taps, as a player does who has just started the game, and times each window that opens
// for the first time.
class Tour final : public PlayedGame {
public:
    Tour() { StartVeteran(); }

    // Taps each query in turn once it is ready. A tap that opens nothing new is still made, but
    // reports nothing and only costs the wait until MillisecondsUntilDrawn gives up. New windows
    // become seen after the timing, so they keep counting as open while their art is still
    // loading.
    void Follow(std::initializer_list<std::string_view> taps) {
        for (const std::string_view query : taps) {
            UntilReady(query);
            std::vector<std::string> opened;
            // A tab is timed on its first visit only. It gets a check of its own because showing
            // it need not bring up a new form.
            const bool isTab = std::ranges::count(KTabs, query) > 0 && !mSeen.contains(query);
            const std::optional<double> milliseconds = MillisecondsUntilDrawn(PointOf(query), [&] {
                // Filled anew on each call, so after the timing it holds the names from the last
                // frame looked at.
                opened = NewWindows();
                return !opened.empty() || (isTab && IsTabShown(query));
            });
            // XMenu/CARDS is reported as CARDS. Being added last, the tab's name is the one
            // reported, even if a new form came up with it.
            if (isTab) opened.emplace_back(query.substr(query.find('/') + 1));
            for (const std::string& name : opened) mSeen.insert(name);
            // The full query is what the check for a first visit looks up, so the short name alone
            // would not do.
            if (isTab) mSeen.emplace(query);
            // One tap gives one line, under the last name, though all the windows it opened are
            // now seen.
            if (milliseconds && !opened.empty()) ReportOpening(opened.back(), *milliseconds);
        }
    }

    // A window that is no form, which `isOpen` tells.
    void Open(std::string_view query, const std::string& name, const std::function<bool()>& isOpen) {
        UntilReady(query);
        const std::optional<double> milliseconds = MillisecondsUntilDrawn(PointOf(query), isOpen);
        // The steps that follow tap inside this window, so the tour cannot go on without it.
        if (!milliseconds) throw Testing::DriverError(name + " did not open");
        ReportOpening(name, *milliseconds);
    }

    // Into a battle from the supporters, and on to the victory.
    void WinBattle() {
        UntilReady("SupportUIForm/FriendHerosGridSingleItem");
        // The limit is in milliseconds and the parameter in seconds: 5000 / 1000 allows 5 s of
        // frames for the first turn to come.
        const std::optional<double> toBattle = MillisecondsUntilDrawn(
            PointOf("SupportUIForm/FriendHerosGridSingleItem"), [] { return Testing::BattleBot::IsTurn(); },
            KLongestBattleEntrance / 1000);
        Report("tap on a supporter to the battle drawn in full and taking moves, in ms", toBattle.value_or(-1),
               KLongestBattleEntrance);
        Testing::BattleBot bot(*this);
        while (bot.UntilTurn()) {
            bot.PlayTurn();
            // Leaves the loop right after the deciding move instead of waiting for a further turn.
            if (bot.Outcome()) break;
        }
        // No tap opens this form, so its time starts with the frame in which it is first shown.
        ReportOpening("EndBattleUIForm", MillisecondsUntilDrawn([this] { return IsFormShown("EndBattleUIForm"); }));
    }

    void ReportLongest() {
        // A longest opening of 80 ms gives 0.8, and the headline's limit of 1 stands for the full
        // 100 ms.
        Report(THeadline::EOpenRatio, "longest opening, against three frames", mLongest / KLongestOpening);
    }

private:
    // Each window has its own line and limit here, and also competes for the longest. The map's
    // scroll and the battle's entrance are reported directly, so they stay out of the headline.
    void ReportOpening(const std::string& name, double milliseconds) {
        Report(fmt::format("open_ms_{}: tap to the window drawn in full", name), milliseconds, KLongestOpening);
        mLongest = std::max(mLongest, milliseconds);
    }

    static bool IsTabShown(std::string_view query) {
        // The query must be one of KTabs. For any other the position would lie past the end of the
        // indices.
        const auto tab = std::ranges::find(KTabs, query) - KTabs.begin();
        // Has to keep the order of KTabs, since a position in one is used in the other.
        const std::array<int, KTabs.size()> indices{XMenu::CARDS, XMenu::PLAY, XMenu::GUILD, XMenu::INBOX,
                                                    XMenu::STORE};
        const XMenu& menu = *XMenu::sXMenu;
        return menu.mCurIndex == indices[tab] && menu.mListGameobject[indices[tab]]->IsActiveInHierarchy();
    }

    static bool IsFormShown(std::string_view name) {
        const auto form = Windowing::UIManager::GetInstance()->FindLoadedForm(name);
        return form && form->IsShown();
    }

    std::vector<std::string> NewWindows() const {
        std::vector<std::string> names;
        for (const auto& form : GetWorld().FindAll<Windowing::BaseUIForm>()) {
            const Windowing::BaseUIForm& shown = *form;
            // typeid on a reference to a polymorphic base gives the concrete class. Names are
            // therefore per class, and a second form of a class already seen is not new.
            std::string name = Engine::TypeName(typeid(shown));
            if (form->IsShown() && !mSeen.contains(name)) names.push_back(std::move(name));
        }
        return names;
    }

    // Lets the const NewWindows reach the application through a non-const object. This is defined
    // behaviour because the tour itself is not declared const.
    Engine::World& GetWorld() const { return const_cast<Tour*>(this)->GetApplication().GetWorld(); }

    // Holds form classes, short tab names and full tab queries. The transparent comparison finds a
    // string_view without building a string.
    std::set<std::string, std::less<>> mSeen;
    double mLongest = 0;
};

// The order of the steps matters: each query is sought on the screen that the one before left, and
// a window is timed only when it first opens. The same mBtnPowerUp leads to XPowerUpHero from a
// hero and to XPowerUpRelic from a relic.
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
    tour.Follow({"XMenu/PLAY"});
    tour.Open("The Fallen Star", "CampaignMap", [&] { return tour.Sees("SectionItem"); });
    // Still counts from the tap made in Open, as no other tap came between. The limit is thus 100
    // + 800 = 900 ms for opening and scroll together.
    Report("tap to the map's first stage in view, after its prescribed scroll, in ms",
           tour.MillisecondsSinceTapUntilDrawn([&] { return tour.Sees("CustomItem0/btn"); }), KLongestMapScroll);
    tour.Follow({"CustomItem0/btn"});
    tour.WinBattle();
    tour.ReportLongest();
}

}  // namespace
}  // namespace Bench
