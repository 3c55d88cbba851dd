/*
 * Turns queries into nodes of the stage, and nodes into what can be seen and tapped of them. A
 * query passes through NodesMatching, which walks the trees, and then InView, which drops nodes
 * with nothing visible, works out each one's point and cover, and sorts them. Rects stay in the
 * engine's coordinates throughout; FlipY is applied only as a point is put into a Sighting or a
 * tree line. Nothing is kept between calls, so a result holds for the moment it was taken.
 */
#include "support/driver/sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/engine.h"
#include "engine/input/pointer_router.h"

namespace Testing {
namespace {

std::vector<Ref<Node>> AllNodes(TSearch search) {
    std::vector<Ref<Node>> nodes;
    for (const auto& root : Engine::World::Current().Roots()) {
        if (search == TSearch::EActiveOnly && !root->IsActive()) continue;
        const std::vector<Ref<Node>> below = root->Subtree(search);
        nodes.insert(nodes.end(), below.begin(), below.end());
    }
    return nodes;
}

// A label that is switched off counts as having no text. Joining the words with single spaces lets
// a query match a text that is broken over several lines.
std::string LabelOf(const Node& node) {
    const Ref<Text> label = node.Get<Text>();
    if (!label || !label->IsEnabled()) return {};
    return fmt::to_string(fmt::join(Engine::SplitWords(label->ShownText()), " "));
}

// ---- Queries

bool MatchesPattern(std::string_view text, std::string_view pattern) {
    // Only the first star is handled here; the recursion takes the rest. For "Version:*" and
    // "Version:12" the star is at 8, so the tails "12", "2" and "" are tried against an empty
    // pattern, and the last one matches. That is why the loop runs up to and including the text's
    // size.
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    for (size_t rest = star; rest <= text.size(); ++rest) {
        if (MatchesPattern(text.substr(rest), pattern.substr(star + 1))) return true;
    }
    return false;
}

bool IsCalled(const Node& node, std::string_view pattern) {
    // An empty name matches nothing, or "*" would find every unnamed node. An id is matched word
    // by word, and a component by its exact class name, without stars.
    const auto matches = [pattern](std::string_view name) { return !name.empty() && MatchesPattern(name, pattern); };
    const auto isOfClass = [pattern](const auto& component) { return component->ClassName() == pattern; };
    return matches(node.Name()) || matches(LabelOf(node)) ||
           std::ranges::any_of(Engine::SplitWords(node.Id()), matches) ||
           std::ranges::any_of(node.OwnedComponents(), isOfClass);
}

// Names and texts may hold a "/" themselves, so every way to split the path is tried.
bool MatchesPath(const Node& node, std::string_view path) {
    if (IsCalled(node, path)) return true;
    // The right part must name this node and the left part some node above it, at any distance.
    // "A/B/C" is tried as "B/C" below "A", then as "C" below "A/B".
    for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
        if (!IsCalled(node, path.substr(slash + 1))) continue;
        for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
            if (MatchesPath(*above, path.substr(0, slash))) return true;
        }
    }
    return false;
}

std::vector<Ref<Node>> NodesMatching(std::string_view path, TSearch search) {
    std::vector<Ref<Node>> nodes = AllNodes(search);
    std::erase_if(nodes, [path](const Ref<Node>& node) { return !MatchesPath(*node, path); });
    return nodes;
}

// Takes a closing "#N" off a query; 0 when there is none.
size_t TakeOrdinal(std::string_view& query) {
    const size_t mark = query.rfind('#');
    if (mark == std::string_view::npos || mark == 0) return 0;
    // Stays 0 when from_chars finds no digits or a number too large, although it may then have
    // reached the end. The test for 0 thus turns down "BUY#" and an overflow as well as "BUY#0",
    // and the query is left whole.
    size_t ordinal = 0;
    const char* end = query.data() + query.size();
    if (std::from_chars(query.data() + mark + 1, end, ordinal).ptr != end || ordinal == 0) return 0;
    query = query.substr(0, mark);
    return ordinal;
}

// Counts from 1, so 0 must be ruled out by the caller. An ordinal past the end gives an empty
// list.
template <class T>
std::vector<T> OnlyNth(const std::vector<T>& all, size_t ordinal) {
    return ordinal <= all.size() ? std::vector<T>{all[ordinal - 1]} : std::vector<T>();
}

// ---- Places

// A label is where its text is, and a node without a size is where its graphics are.
std::optional<Rect> SeenRect(Node& node) {
    // A label that takes taps, or sits on a button's node, is passed on to the node's own rect,
    // since a tap counts beyond the letters.
    if (const Ref<Text> label = node.Get<Text>(); label && !label->TakesTaps() && !node.Get<Button>()) {
        return LabelOf(node).empty() ? std::nullopt : Engine::VisibleRect(*label);
    }
    if (!node.LocalRect().IsEmpty()) return Engine::VisibleRect(node);
    // Stays empty when no graphic is in view, which makes InView leave the node out.
    std::optional<Rect> whole;
    for (const Ref<Graphic>& graphic : node.GetAllInChildren<Graphic>(TSearch::EActiveOnly)) {
        const std::optional<Rect> part = Engine::VisibleRect(*graphic);
        if (part) whole = whole ? Rect{glm::min(whole->min, part->min), glm::max(whole->max, part->max)} : *part;
    }
    return whole;
}

// Sorts like the order of drawing: the stage first, then by the places in the tree.
std::vector<int> DrawingOrder(const Node& node) {
    // The parent's order is the start of its child's, and vectors compare element by element, so a
    // parent comes before its children and these before its next sibling: {1, 0, 2} < {1, 0, 2, 0}
    // < {1, 0, 3}. The leading 1 or 0 is the root's layer.
    std::vector<int> order =
        node.Parent() ? DrawingOrder(*node.Parent()) : std::vector<int>{node.Layer() == Engine::TLayer::EInterface};
    order.push_back(node.SiblingIndex());
    return order;
}

// Expects the engine's coordinates, not a Sighting's point. A hit drawn before the node lies
// behind it and is no cover, as with the button under its own label.
Ref<Node> CoverOf(Node& node, Vec2 screenPoint) {
    const Ref<Graphic> graphic = Engine::GraphicAt(screenPoint);
    if (!graphic) return nullptr;
    Node& hit = graphic->GetNode();
    if (&hit == &node || hit.IsBelow(node) || DrawingOrder(hit) < DrawingOrder(node)) return nullptr;
    // Another part of the same button is as good.
    const Ref<Node> button = Engine::FindHandlerNode<IClickHandler>(&node);
    return button && button == Engine::FindHandlerNode<IClickHandler>(&hit) ? nullptr : &hit;
}

std::vector<Sighting> InView(const std::vector<Ref<Node>>& nodes) {
    std::vector<Sighting> sightings;
    for (const Ref<Node>& node : nodes) {
        const std::optional<Rect> rect = SeenRect(*node);
        if (rect) sightings.push_back({node, LabelOf(*node), FlipY(rect->Center()), CoverOf(*node, rect->Center())});
    }
    // Heights are rounded so that a fraction of a pixel does not break up a row: 99.8 and 100.3
    // both become 100, and x decides. Equal places keep the order of the tree.
    std::ranges::stable_sort(sightings, {}, [](const Sighting& sighting) {
        return std::pair(std::round(sighting.point.y), sighting.point.x);
    });
    return sightings;
}

void AppendTree(const Node& node, size_t depth, std::string& lines) {
    lines += std::string(2 * depth, ' ') + (node.Name().empty() ? "-" : node.Name());
    if (!node.Id().empty() && node.Id() != node.Name()) lines += " id=" + node.Id();
    for (const auto& component : node.OwnedComponents()) {
        lines += fmt::format(" <{}{}>", component->ClassName(), component->IsEnabled() ? "" : " off");
    }
    if (const std::string label = LabelOf(node); !label.empty()) lines += fmt::format(" \"{}\"", label);
    if (const Ref<Image> image = node.Get<Image>(); image && image->GetSprite()) {
        lines += fmt::format(" [{}]", image->GetSprite()->Name());
    }
    const Vec2 point = FlipY(Engine::LocalToScreen(node, node.LocalRect().Center()));
    lines += fmt::format(" at {:.0f} {:.0f}", point.x, point.y);
    if (!node.LocalRect().IsEmpty()) {
        lines += fmt::format(" size {:.0f} {:.0f}", node.Size().x, node.Size().y);
        if (!Engine::VisibleRect(node)) lines += " (out of view)";
    }
    lines += '\n';
    for (const Node* child : node.ActiveChildren()) AppendTree(*child, depth + 1, lines);
}

}  // namespace

Vec2 FlipY(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

std::vector<Sighting> SeeTexts() {
    std::vector<Ref<Node>> labels = AllNodes(TSearch::EActiveOnly);
    // Asks for the text's own rect, because InView goes by the node's rect for a button, and that
    // may be in view while the text is not.
    std::erase_if(labels, [](const Ref<Node>& node) {
        return LabelOf(*node).empty() || !Engine::VisibleRect(*node->Get<Text>());
    });
    return InView(labels);
}

std::vector<Sighting> See(std::string_view query) {
    std::vector<Sighting> sightings = InView(NodesMatching(query, TSearch::EActiveOnly));
    // The whole query goes first, so a label that really reads "Rank #2" is found by its text.
    // Only when nothing matches is the ending taken as a number and cut off the query.
    const size_t ordinal = sightings.empty() ? TakeOrdinal(query) : 0;
    if (ordinal == 0) return sightings;

    sightings = InView(NodesMatching(query, TSearch::EActiveOnly));
    const auto isCovered = [](const Sighting& sighting) { return sighting.cover != nullptr; };
    // With three BUY of which the first is covered, "BUY#1" means the second.
    if (!std::ranges::all_of(sightings, isCovered)) std::erase_if(sightings, isCovered);
    return OnlyNth(sightings, ordinal);
}

std::vector<Ref<Node>> FindNodes(std::string_view query) {
    // Taken off at once, unlike in See, and counted in tree order with covered and inactive nodes
    // included.
    const size_t ordinal = TakeOrdinal(query);
    const std::vector<Ref<Node>> nodes = NodesMatching(query, TSearch::EAll);
    return ordinal == 0 ? nodes : OnlyNth(nodes, ordinal);
}

// A heading often repeats the text of its button, so whatever reacts to a click goes first.
const Sighting& Foremost(const std::vector<Sighting>& sightings) {
    // The list must not be empty, and the result refers into it, so it must outlive the result.
    // The tuple ranks by being uncovered, then clickable, then drawn last.
    return *std::ranges::max_element(sightings, {}, [](const Sighting& sighting) {
        const bool isClickable = Engine::FindHandlerNode<IClickHandler>(sighting.node) != nullptr;
        return std::tuple(sighting.cover == nullptr, isClickable, DrawingOrder(*sighting.node));
    });
}

std::string Describe(const std::vector<Sighting>& sightings) {
    std::string lines;
    for (const Sighting& sighting : sightings) {
        const Ref<Text> label = sighting.node->Get<Text>();
        lines += fmt::format("{:4.0f} {:4.0f}  ", sighting.point.x, sighting.point.y);
        lines += sighting.text.empty() ? sighting.node->Path() : sighting.text;
        if (label && label->Layout().isCut) lines += "  (cut)";
        if (sighting.cover) lines += fmt::format("  (under {})", sighting.cover->Name());
        lines += '\n';
    }
    return lines;
}

std::string DescribeTree(const Node& node) {
    std::string lines;
    AppendTree(node, 0, lines);
    return lines;
}

}  // namespace Testing
