#pragma once

#include <string>
#include <vector>

#include "ui/lists/recycling_list.h"
#include "ui/lists/section_rule_provider.h"

// The lines that this many cards need.
int LinesFor(size_t count, int perLine = 3);

// Recounts a list's sections, if it has any, and rebuilds its lines from the present first one.
void RecountAndRefill(RecyclingList& list);

// The base of every screen's ruler, which stands on the node of its list. A screen names the line template of each
// section and counts each section's lines. The ruler recounts whenever its list is shown.
class SectionRuler : public SectionRuleProvider {
public:
    void SetLineNums() override;

protected:
    static constexpr const char* KSeparator = "Prefabs/Main/ScrollSeperator123";

    explicit SectionRuler(std::vector<std::string> templates);

    // One count for each section.
    virtual std::vector<int> CountLines() = 0;

    // An empty section keeps one line, over which its prompt shows.
    static int LinesOrPrompt(size_t count, Node& prompt);

    // An override calls this.
    void OnCreated() override;
};
