/*
 * Maps the line numbers of a list to sections and heights. Each lookup sums the line counts
 * afresh, so a changed count takes effect at once, while the heights stay as they were last
 * measured from the templates. SetSections comes first, then the counts, then RecalTotalCount,
 * which hands their sum to the list.
 */
#include "ui/lists/section_rule_provider.h"

#include <algorithm>
#include <numeric>

#include "framework/debug/xdebug.h"

Ref<RecyclingList> SectionRuleProvider::ScrollRect() const {
    if (!_mScrollRect) _mScrollRect = GetNode().Get<RecyclingList>();
    if (!_mScrollRect) XDebug::LogError("SectionRuleProvider should attack to RecyclingList");
    return _mScrollRect;
}

void SectionRuleProvider::SetSections(std::vector<std::string> templatePaths) {
    mPartPrefabName = std::move(templatePaths);
    mPartNums.assign(mPartPrefabName.size(), 0);
    AutoCalGridHeights();
}

void SectionRuleProvider::AutoCalGridHeights() {
    if (mPartNums.empty() || mPartNums.size() != mPartPrefabName.size()) {
        XDebug::LogError("AutoCalGridHeight check error");
    }
    mPartGridHeights.assign(mPartNums.size(), 0);
    // After a size mismatch, a section without a template keeps height 0.
    for (size_t part = 0; part < std::min(mPartNums.size(), mPartPrefabName.size()); ++part) {
        mPartGridHeights[part] = HeightOfTemplate(mPartPrefabName[part]);
    }
}

float SectionRuleProvider::HeightOfTemplate(const std::string& path) const {
    const Ref<Node> line = PrefabSource().GetObject(path);
    if (!line) return 0;
    ForceLayout(*line);
    const float height = WishInGroup(*line, TAxis::EVertical).preferred;
    PrefabSource().ReturnObject(*line);
    return height;
}

int SectionRuleProvider::RecalTotalCount() {
    return ScrollRect()->totalCount = GetTotalLineNums();
}

std::string SectionRuleProvider::GetPrefabName(int lineIndex) const {
    const size_t part = GetPartIndex(lineIndex);
    // The index is 0 even when there are no sections, hence the check.
    return part < mPartPrefabName.size() ? mPartPrefabName[part] : "";
}

int SectionRuleProvider::GetPartIndex(int lineIndex) const {
    int lines = 0;
    for (size_t part = 0; part < mPartNums.size(); ++part) {
        lines += mPartNums[part];
        if (lines > lineIndex) return static_cast<int>(part);
    }
    return 0;
}

int SectionRuleProvider::GetPartStartLine(int part) const {
    const int before = std::clamp(part, 0, static_cast<int>(mPartNums.size()));
    return std::accumulate(mPartNums.begin(), mPartNums.begin() + before, 0);
}

// Measured down from the top of line 0.
float SectionRuleProvider::TopOfLine(int line) const {
    float top = 0;
    for (int part = 0; part < static_cast<int>(mPartNums.size()); ++part) {
        const int linesAbove = std::clamp(line - GetPartStartLine(part), 0, GetPartLineNums(part));
        top += static_cast<float>(linesAbove) * GetPartGridHeight(part);
    }
    return top;
}

float SectionRuleProvider::GetOffsetPos(int lineStart, int lineEnd) const {
    return TopOfLine(lineEnd) - TopOfLine(lineStart);
}

float SectionRuleProvider::GetPartMinYPos(int part) const {
    const RecyclingList& list = *ScrollRect();
    const float firstLineTop = list.Content().LocalPosition().y - list.Content().Get<LayoutGroup>()->Padding().top;
    // y grows upwards, so a section that starts 200 above the first existing line gets 200 added,
    // whether or not its own lines exist.
    return firstLineTop + GetOffsetPos(GetPartStartLine(part), list.ItemTypeStart());
}

float SectionRuleProvider::GetPartMaxYPos(int part) const {
    return GetPartMinYPos(part) - GetPartHeight(part);
}
