#pragma once

#include <vector>

#include "engine/engine.h"
#include "screens/main/teams/teams_art_ahead.h"

// A component of a main page that has work to do when the player switches to that page's tab.
class ITabPage {
public:
    virtual void OnTabChosen() = 0;

protected:
    ~ITabPage() = default;
};

// The tab bar at the bottom of the main screen. It switches between the five pages, points the guide's highlight at the
// tab to visit next, and counts what waits in the inbox. It also tells other screens the shape of the display. The main
// scene builds it once for the run; a screen that needs the whole display deactivates it for a while.
class XMenu final : public Component {
public:
    enum eFunIndex : int { STORE, CARDS, PLAY, GUILD, INBOX };
    static constexpr int KTabCount = 5;

    static inline Ref<XMenu> sXMenu;

    // Once mListGameobject holds the pages.
    void CreateUI();

    // Shows this page and no other, and refreshes the highlights.
    void ResetInterface(int index);
    // Switches the page and does nothing else.
    void OpenFunctionByIndex(int index);
    // Shows a clan that a player's profile names.
    void OpenGuildByXPlayerfileUIForm(int index, int64_t clanId);

    // Only INBOX has a badge.
    void RefreshMenuTipLabel(int refreshType);
    // The current tab is never highlighted.
    void RefreshPrompt(bool show, int index);

    // Scales large art down on a display that is wider than 9:16.
    void Adaptation(Node& node) const;
    void SetUIcameraDepth(int depth);

    void ListFields(Fields& fields) override;

    // The pages, by eFunIndex.
    std::vector<Ref<Node>> mListGameobject;
    int mCurIndex = STORE;

    // The factor is 0 on a display that needs no zoom.
    bool mIsZoom = false;
    float mZoomFactor = 0;

    // The guide's open steps. The screens that finish a step clear its flag.
    bool mIsNeedChooseYourLeader = false;
    bool mIsNeedSetLeader = false;
    bool mIsNeedUpgrade = false;

    // The root of the pages, which full-screen hero windows deactivate.
    Ref<Node> mNormal;
    bool mIsOpenXHeroDetails = false;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnTick() override;

    void AddEvents();
    void OnTabClick(int index);
    void ShowTab(int index, bool isCurrent);
    void DoTabWork(int index);
    void RefreshGuidePrompts();
    void MeasureScreen();

    std::vector<Ref<Button>> mListBtn;
    std::vector<Ref<Image>> mListImage;
    Ref<Text> mMailSum;
    Ref<Node> mMailSunParent;
    Ref<Camera> mUICamera;
    TeamsArtAhead mTeamsArtAhead;
};
