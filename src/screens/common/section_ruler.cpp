/*
 * Counts the lines that cards need, section by section, and refills lists by those counts.
 */
#include "screens/common/section_ruler.h"

int LinesFor(size_t count, int perLine) {
    // Rounds up: 7 cards at 3 per line give 9 / 3 = 3 lines, and no cards give 0.
    return (static_cast<int>(count) + perLine - 1) / perLine;
}

void RecountAndRefill(RecyclingList& list) {
    // The recount precedes the refill, which would otherwise use old counts.
    if (const Ref<SectionRuleProvider> ruler = list.prefabSource.mPrefabNameRuleProvider) ruler->SetLineNums();
    list.RefillCells(RecyclingList::KFromFirstLine);
}

SectionRuler::SectionRuler(std::vector<std::string> templates) {
    mPartPrefabName = std::move(templates);
    mPartNums.assign(mPartPrefabName.size(), 0);
}

void SectionRuler::OnCreated() {
    AutoCalGridHeights();
}

void SectionRuler::SetLineNums() {
    mPartNums = CountLines();
    RecalTotalCount();
}

int SectionRuler::LinesOrPrompt(size_t count, Node& prompt) {
    prompt.SetActive(count == 0);
    return count == 0 ? 1 : LinesFor(count);
}
