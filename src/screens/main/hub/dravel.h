#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "player/record.h"
#include "screens/main/menu/xmenu.h"

// The card hub, which is the page of the CARDS tab. It switches between four panes, and owns the sorted lists of the
// player's cards that every card screen reads. A rebuild replaces the lists, so readers keep no position in them.
class Dravel final : public Component, public ITabPage {
public:
    enum eCardFunIndex : int { TEAMS, GEAR, CODEX, INVENNTORY };

    // The colours of the current tab's label and of the others.
    static constexpr std::string_view mSelectColor = "#ffffff";
    static constexpr std::string_view mUnSelectColor = "#c37e55";

    static inline Ref<Dravel> sDravel;

    // Rebuilds the three lists from the record.
    void RefreshLatestCardInfo();
    // The same, and then refreshes the current pane.
    void RefreshInterfaceInfo();
    // What a tap on a tab does.
    void OpenPane(int index);

    void OnTabChosen() override { RefreshInterfaceInfo(); }
    void ListFields(Fields& fields) override;

    // The most powerful first.
    ItemList mListPackageHeroCard;
    ItemList mListPackageRelicsCard;
    ItemList mListPackageScrollsCard;
    int mCurIndex = TEAMS;

private:
    static constexpr std::array<std::string_view, 4> mArrFunName{"TEAMS", "GEAR", "CODEX", "INVENNTORY"};

    void OnCreated() override;
    void OnShown() override;

    void LightUp(int index) { PaintTab(index, true); }
    void LightDown(int index) { PaintTab(index, false); }
    void PaintTab(int index, bool isCurrent);
    void RefreshCurrentPane();

    // All by eCardFunIndex.
    std::vector<Ref<Button>> mListBtn;
    std::vector<Ref<Node>> mListSelect;
    std::vector<Ref<Text>> mListText;
    std::vector<Ref<Node>> mListGameobject;

    bool mIsFristGame = true;
};
