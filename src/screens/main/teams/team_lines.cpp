// The lines and the rulers of the teams page's list. Only layouts name them.

#include "cards/card_painting.h"
#include "screens/common/item_line.h"
#include "screens/common/section_ruler.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/teams/card_windows.h"

namespace {

constexpr const char* KFormationBlock = "Prefabs/Main/TeamMyFormationGrid";
constexpr const char* KHeroLine = "Prefabs/Main/ItemLine_Teams";

int CountHeroLines() {
    return LinesFor(Dravel::sDravel->mListPackageHeroCard.size());
}

}  // namespace

class XItemLine_Teams final : public XItemLine_Base {
public:
    XItemLine_Teams() : XItemLine_Base(TType::ETeams) {}

private:
    // The mark stands for the first team, whichever is shown.
    static constexpr int KMarkedTeam = 0;

    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, Dravel::sDravel->mListPackageHeroCard); }
    void ShowMarks(XItem& card) override { RefreshInterfaceInfoForTeams(card); }
    void OnCardClick(XItem& card) override { CardWindows::OpenListedHero(card.mItem); }

    static void RefreshInterfaceInfoForTeams(XItem& card) {
        card.mInUseMask->SetActive(General::GetIfInTheFormation(Msg::EHero, card.mId, KMarkedTeam));
    }
};
REGISTER_COMPONENT(XItemLine_Teams);

// The block of teams, the gap for the heading, and the heroes.
class PrefabNameRulerOfTeams final : public SectionRuler {
public:
    PrefabNameRulerOfTeams() : SectionRuler({KFormationBlock, KSeparator, KHeroLine}) {}

private:
    std::vector<int> CountLines() override { return {1, 1, CountHeroLines()}; }
};
REGISTER_COMPONENT(PrefabNameRulerOfTeams);

// The same for a list without a heading.
class PrefabNameRulerOfCards final : public SectionRuler {
public:
    PrefabNameRulerOfCards() : SectionRuler({KFormationBlock, KHeroLine}) {}

private:
    std::vector<int> CountLines() override { return {1, CountHeroLines()}; }
};
REGISTER_COMPONENT(PrefabNameRulerOfCards);
