#pragma once

#include <string>
#include <vector>

#include "ui/lists/recycling_list.h"

// Divides the lines of the list on its node into consecutive sections, each with its own template, line count and
// line height. A screen's ruler names its sections when it is created, and counts their lines:
//
//     void PrefabNameRulerOfCards::OnCreated() { SetSections({"Prefabs/Main/Header", "Prefabs/Main/CardLine"}); }
//     void PrefabNameRulerOfCards::SetLineNums() {
//         mPartNums = {1, (cardCount + 2) / 3};
//         RecalTotalCount();
//     }
//
// Its heights leave the content's spacing out, so a list that asks where a section lies has none.
class SectionRuleProvider : public Component {
public:
    // Empty when there are no sections.
    virtual std::string GetPrefabName(int lineIndex) const;
    // Fills mPartNums from the present data and recounts. It also runs each time the list is shown.
    virtual void SetLineNums() {}

    // The section that holds a line; 0 for a line past the end.
    int GetPartIndex(int lineIndex) const;
    int GetPartStartLine(int part) const;
    int GetPartEndLine(int part) const { return GetPartStartLine(part) + GetPartLineNums(part) - 1; }
    int GetPartLineNums(int part) const { return mPartNums.at(part); }
    int GetTotalLineNums() const { return GetPartStartLine(static_cast<int>(mPartNums.size())); }

    float GetPartGridHeight(int part) const { return mPartGridHeights.at(part); }
    float GetPartHeight(int part) const { return static_cast<float>(GetPartLineNums(part)) * GetPartGridHeight(part); }
    // From the top of one line down to the top of another.
    float GetOffsetPos(int lineStart, int lineEnd) const;
    // In the viewport's space: the top of a section's first line, and the bottom of its last.
    float GetPartMinYPos(int part) const;
    float GetPartMaxYPos(int part) const;

    // Gives the list the sum of the sections as its line count.
    int RecalTotalCount();
    // Measures each section's template.
    void AutoCalGridHeights();

    // Empty, with an error logged, on a node without a list.
    Ref<RecyclingList> ScrollRect() const;
    LineTemplateSource& PrefabSource() const { return ScrollRect()->prefabSource; }

protected:
    // One section for each template, all without lines so far, and measured.
    void SetSections(std::vector<std::string> templatePaths);
    void OnShown() override { SetLineNums(); }

    std::vector<int> mPartNums;
    std::vector<std::string> mPartPrefabName;
    std::vector<float> mPartGridHeights;

private:
    float TopOfLine(int line) const;
    float HeightOfTemplate(const std::string& path) const;

    mutable Ref<RecyclingList> _mScrollRect;
};
