#include "screens/main/teams/teams_art_ahead.h"

#include <algorithm>
#include <set>

#include "cards/xitem.h"
#include "framework/scenes/director.h"
#include "player/xrole.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/teams/team_record.h"
#include "screens/main/teams/xteams.h"

namespace {

// A player who taps at once should not wait for it.
constexpr int KQuietFramesBeforeReading = Time::KFramesPerSecond / 2;
// A hero whose model is read takes a few milliseconds.
constexpr int KHeroesReadInAFrame = 2;
// The carousel gives a row to the pages within two of the one in the centre.
constexpr int KTeamsAroundCurrent = 2;
// Under the teams the page shows the first two lines of the hero list.
constexpr size_t KListedHeroesShownFirst = 6;

}  // namespace

void TeamsArtAhead::Step() {
    if (mIsDone) return;
    const Ref<XTeams> page = XTeams::sXTeams;
    if (page && page->mXTeamFormation) {
        // The page's own cards hold what they show.
        mIsDone = true;
        mHeroesLeft.clear();
        mHeld.clear();
        return;
    }
    mQuietFrames = Input::IsPointerDown() ? 0 : mQuietFrames + 1;
    const bool isQuiet = mQuietFrames >= KQuietFramesBeforeReading && !Obrim::Director::Instance().IsLoading();
    if (!isQuiet || !page || !Dravel::sDravel) return;

    if (!std::exchange(mHasQueue, true)) mHeroesLeft = HeroesShownFirst();
    for (int read = 0; read < KHeroesReadInAFrame && !mHeroesLeft.empty(); ++read) {
        std::ranges::move(XItem::HeroFaceArt(*mHeroesLeft.back()), std::back_inserter(mHeld));
        mHeroesLeft.pop_back();
    }
}

// In the order in which they are read, from the back.
std::vector<ItemPtr> TeamsArtAhead::HeroesShownFirst() const {
    std::vector<ItemPtr> heroes;
    std::set<int32_t> kinds;
    const auto add = [&](const ItemPtr& hero) {
        if (hero && hero->static_id() > 0 && kinds.insert(hero->static_id()).second) heroes.push_back(hero);
    };
    const auto addTeam = [&](int team) {
        if (team < 0 || team >= KFormationCount) return;
        for (const int32_t id : TeamRecord::Slots(*TeamRecord::At(team), Msg::EHero)) {
            if (id != TeamRecord::KEmptySlot) add(TeamRecord::Card(Msg::EHero, id));
        }
    };
    // The team in the centre first, and outwards from it.
    const int current = XRole::sCurFormationIndex;
    addTeam(current);
    for (int distance = 1; distance <= KTeamsAroundCurrent; ++distance) {
        addTeam(current + distance);
        addTeam(current - distance);
    }
    const ItemList& listed = Dravel::sDravel->mListPackageHeroCard;
    std::for_each(listed.begin(), listed.begin() + std::min(listed.size(), KListedHeroesShownFirst), add);
    std::ranges::reverse(heroes);
    return heroes;
}
