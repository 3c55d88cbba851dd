/*
 * Connects a list with the pools that supply its lines and with the data that the lines show.
 * LineTemplateSource picks a template for an index, takes a line from that template's pool and
 * later returns it. A data source passes the index or an object to the IScrollCell components
 * found in the line, each call guarded on its own.
 */
#include "ui/lists/line_sources.h"

#include <algorithm>

#include "ui/lists/line_pool.h"
#include "ui/lists/section_rule_provider.h"

namespace {

// A line that fails must not leave its list half rebuilt.
template <class Message>
void TellCells(Node& line, Message message) {
    for (IScrollCell* cell : line.FindComponents<IScrollCell>()) Engine::Guarded([&] { message(*cell); });
}

}  // namespace

REGISTER_COMPONENT(FixedLine);

Ref<Node> LineTemplateSource::GetObject(int lineIndex) {
    const std::string named = mPrefabNameRuleProvider ? mPrefabNameRuleProvider->GetPrefabName(lineIndex) : "";
    return GetObject(named.empty() ? prefabName : named);
}

Ref<Node> LineTemplateSource::GetObject(const std::string& path) {
    auto& pools = LinePool::ResourceManager::Instance();
    if (std::ranges::find(initedList, path) == initedList.end()) {
        pools.InitPool(path, poolSize);
        // The path is noted even if its template failed to load, so this source tries and reports
        // it once.
        initedList.push_back(path);
    }
    return pools.GetObjectFromPool(path);
}

void LineTemplateSource::ReturnObject(Node& line) {
    TellCells(line, [](IScrollCell& cell) { cell.ScrollCellReturn(); });
    LinePool::ResourceManager::Instance().ReturnObjectToPool(line);
}

void LineDataSource::OnPageExchange(Node& line, int newPageIndex) const {
    TellCells(line, [newPageIndex](IScrollCell& cell) { cell.OnPageExchange(newPageIndex); });
}

const std::shared_ptr<const LineIndexSource>& LineIndexSource::Instance() {
    static const auto KShared = std::make_shared<const LineIndexSource>();
    return KShared;
}

void LineIndexSource::ProvideData(Node& line, int index) const {
    if (!line.FindComponent<IScrollCell>()) {
        Engine::ReportError("The line " + line.Name() + " has no component that answers ScrollCellIndex");
    }
    TellCells(line, [index](IScrollCell& cell) { cell.ScrollCellIndex(index); });
}

void LineArraySource::ProvideData(Node& line, int index) const {
    // An index outside mObjects makes at() throw, inside the guard that surrounds each cell's
    // call.
    TellCells(line, [&](IScrollCell& cell) { cell.ScrollCellContent(mObjects.at(index)); });
}
