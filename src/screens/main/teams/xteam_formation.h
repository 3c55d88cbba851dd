#pragma once

#include <optional>
#include <vector>

#include "cards/xitem.h"
#include "ui/lists/carousel.h"
#include "ui/lists/scroll_cell.h"

// The block that shows a player's six teams: a carousel of hero rows, and under it the dots, the relic slots and the
// power of the team in the centre. One is the first line of the teams page's list; the profile window has its own.
class XTeamFormation final : public Component, public IScrollCell {
public:
    // Empty until a profile is first opened.
    static inline Ref<XTeamFormation> sProfileBlock;

    // Shows a change to the current team on the screen from which it was made: TeamInterface or EPlayerProfile.
    static void RefreshHost(TPosition host);

    // ---- On the teams page

    void ScrollCellIndex(int index) override;
    void RefreshCarousel();

    // ---- In the profile window

    // Shows that player's teams, or without one the player's own.
    void OpenProfile(RoleInfoPtr viewedPlayer);
    void RefreshPlayerProfileCarousel();
    // For when the window leaves the stack. Paging in it has moved the current team: that is undone after another
    // player's profile, and the teams page follows after the player's own.
    void LeaveProfile();

    // ---- The current team

    // Another team has come to the centre.
    void ShowCurrentTeam();
    void RefreshScrollRectPoint(int page);
    void RefreshRelics();
    void RefreshPWR();

    void ListFields(Fields& fields) override;

    TPosition mTPosition = TPosition::TeamInterface;
    // None while the teams are the player's own.
    RoleInfoPtr mViewedPlayer;
    Ref<Carousel::Carousel> mCarousel;
    // For the host, which shows the team's name.
    Handlers<const Msg::Formation&> mOnTeamShown;

private:
    void OnCreated() override;
    void AddEventRelics();
    void AddEventRelicsItem();

    void OnRelicSlotClick(int slot);
    void OnRelicClick(int slot);

    Ref<Text> mPwr;
    std::vector<Ref<Image>> mListScrollRectPoint;

    // All by relic slot: the card of a filled one, and the caption, sign and button of an empty one.
    std::vector<Ref<XItem>> mListRelics;
    std::vector<Ref<Text>> mListRelicsOpenGrade;
    std::vector<Ref<Image>> mListLockPlus;
    std::vector<Ref<Button>> mListBtn;

    // The team that was current when the open profile was opened.
    std::optional<int> mTeamBeforeProfile;
};
