/*
 * Finds what would take a tap now and picks one at random, leaning towards the unfamiliar.
 * FindTapTargets goes through the drawn graphics from front to back, seeks a point on each that
 * nothing nearer covers, and looks up the node that handles a tap there. Curiosity::Choose weighs
 * these targets by how often their names were chosen before, so its counts must outlive the single
 * call.
 */
#include "support/monkey/targets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/graphics/draw_order.h"
#include "engine/input/pointer_router.h"

namespace Testing {
namespace {

// Where a graphic is tried, as shares of its box. The edges find the mask around a dialog.
constexpr std::array KTriedShares{Vec2(0.5f, 0.5f), Vec2(0.5f, 0.03f), Vec2(0.5f, 0.97f), Vec2(0.03f, 0.5f)};

std::string NameOf(const Node& node) {
    const std::string above = node.Parent() ? NameOf(*node.Parent()) : "";
    const std::string& own = node.Id().empty() ? node.Name() : node.Id();
    return own.empty() ? above : above + "/" + own;
}

bool LooksLikeExit(std::string_view name) {
    // Only the last part of the path counts. Without a slash rfind gives npos, and npos + 1 wraps
    // to 0, which keeps the whole name.
    const std::string_view last = name.substr(name.rfind('/') + 1);
    const auto isInLast = [last](std::string_view word) { return last.find(word) != last.npos; };
    return std::ranges::any_of(std::array{"Close", "Back", "back", "Cancel", "Quil", "Pause", "MaskPanel"}, isInLast);
}

std::optional<Vec2> UncoveredPoint(const Rect& box, const std::vector<Rect>& covers) {
    for (const Vec2 share : KTriedShares) {
        const Vec2 point = glm::mix(box.min, box.max, share);
        if (std::ranges::none_of(covers, [point](const Rect& cover) { return cover.Contains(point); })) return point;
    }
    return std::nullopt;
}

}  // namespace

std::vector<TapTarget> FindTapTargets() {
    std::vector<Engine::PlacedGraphic> frontToBack = Engine::GraphicsInDrawOrder();
    std::ranges::reverse(frontToBack);

    std::vector<TapTarget> targets;
    std::vector<Ref<Node>> takers;
    std::vector<Rect> covers;
    for (const auto& [graphic, surroundings] : frontToBack) {
        if (!graphic->TakesTaps() || !surroundings.blocksTaps) continue;
        Node& node = graphic->GetNode();
        const Rect area = node.LocalRect().IsEmpty() ? graphic->Bounds() : node.LocalRect();
        const Rect box = surroundings.view.ScreenBox(node, area).Intersection(surroundings.clip);
        if (box.IsEmpty()) continue;
        const std::optional<Vec2> point = UncoveredPoint(box, covers);
        // Added even when no handler turns up below, since the graphic still hides what lies
        // behind it, but only after its own point is sought, or it would cover itself.
        covers.push_back(box);
        if (!point) continue;

        Ref<Node> taker = Engine::FindHandlerNode<IClickHandler>(&node);
        if (!taker) taker = Engine::FindHandlerNode<IPointerDownHandler>(&node);
        if (!taker || std::ranges::count(takers, taker) > 0) continue;
        takers.push_back(taker);
        targets.push_back({NameOf(*taker), FlipY(*point)});
    }
    return targets;
}

std::optional<TapTarget> Curiosity::Choose(Dice& dice, double exitLiking) {
    const std::vector<TapTarget> targets = FindTapTargets();
    if (targets.empty()) return std::nullopt;

    std::vector<double> weights;
    for (const TapTarget& target : targets) {
        const auto namesakes = static_cast<double>(std::ranges::count(targets, target.name, &TapTarget::name));
        // Four untapped lines of one list weigh 1 / (2 * 1) = 0.5 each, 2 together against 1 for a
        // lone button, so long lists do not swamp the rest. After three taps on that name each
        // weighs 0.125.
        const double novelty = 1 / (std::sqrt(namesakes) * (1 + mTapCounts[target.name]));
        weights.push_back(LooksLikeExit(target.name) ? novelty * exitLiking : novelty);
    }
    const TapTarget& chosen = targets[dice.Weighted(weights)];
    ++mTapCounts[chosen.name];
    return chosen;
}

}  // namespace Testing
