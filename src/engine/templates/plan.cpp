/*
 * Keeps the registry of element names and turns the text of a node's attributes into a Placement.
 * Components register themselves through RegisterElement and are looked up by FindElementType.
 * ParsePlacement starts from the defaults, overwrites what the attributes give, and settles the
 * margins last because they depend on the anchors and the pivot.
 */
#include "engine/templates/plan.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

// In a function, since components register while other files' statics are still being made.
std::map<std::string, ElementType, std::less<>>& ElementTypes() {
    static std::map<std::string, ElementType, std::less<>> sTypes;
    return sTypes;
}

// The names that ParsePlacement reads. One added there belongs here too, or IsPlacementAttribute
// will not recognise it.
constexpr std::string_view KPlacementAttributes[] = {"anchor", "pivot",    "pos",   "size",  "margin",
                                                     "scale",  "rotation", "layer", "active"};

// As shares of a rectangle: a point, a side to stretch along, or all of it.
Rect ParseAnchor(std::string_view text) {
    // The low corner, then the high one, with y = 1 at the top. Equal corners make a point;
    // "fill-top" is the line from (0, 1) to (1, 1).
    static const std::map<std::string_view, Rect> KNamed = {
        {"top-left", {{0, 1}, {0, 1}}},    {"top", {{0.5f, 1}, {0.5f, 1}}},          {"top-right", {{1, 1}, {1, 1}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},  {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill-top", {{0, 1}, {1, 1}}},    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},   {"fill-y", {{0.5f, 0}, {0.5f, 1}}},       {"fill-right", {{1, 0}, {1, 1}}},
        {"fill", {{0, 0}, {1, 1}}}};
    if (const auto named = KNamed.find(text); named != KNamed.end()) return named->second;

    std::vector<float> numbers;
    ParseValue(text, numbers);
    if (numbers.size() != 2 && numbers.size() != 4) throw EngineError("\"" + std::string(text) + "\" is not an anchor");
    // Two numbers serve as both corners: "0.5 1" gives (0.5, 1) twice, while "0 0 1 1" gives the
    // whole rectangle.
    return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

template <class Value>
void ParseIfGiven(const Attributes& attributes, std::string_view name, Value& value) {
    if (const PlanAttribute* attribute = attributes.Find(name)) ParseValue(attribute->value, value);
}

}  // namespace

void RegisterElement(std::string_view name, TElementKind kind, std::unique_ptr<Component> (*make)()) {
    // A name that is already taken keeps its first registration.
    ElementTypes().emplace(name, ElementType{kind, make});
}

const ElementType* FindElementType(std::string_view name) {
    const auto found = ElementTypes().find(name);
    // The pointer stays good while more elements register, since a map does not move its entries.
    return found == ElementTypes().end() ? nullptr : &found->second;
}

void Attributes::Set(std::string_view name, std::string value) {
    // Removing the old entry first keeps names unique, and puts a name that is set again at the
    // end of the order.
    Take(name);
    mAll.push_back({std::string(name), std::move(value)});
}

void Attributes::SetAll(const Attributes& others) {
    for (const auto& [name, value] : others.mAll) Set(name, value);
}

// The pointer holds only until the next Set or Take, which may move the entries.
const PlanAttribute* Attributes::Find(std::string_view name) const {
    const auto found = std::find_if(mAll.begin(), mAll.end(), [name](const auto& other) { return other.name == name; });
    return found == mAll.end() ? nullptr : &*found;
}

std::optional<std::string> Attributes::Take(std::string_view name) {
    const PlanAttribute* found = Find(name);
    if (!found) return std::nullopt;
    // Copied out before the erase, which destroys the entry that `found` points to.
    std::string value = found->value;
    mAll.erase(mAll.begin() + (found - mAll.data()));
    return value;
}

bool IsPlacementAttribute(std::string_view name) {
    return std::find(std::begin(KPlacementAttributes), std::end(KPlacementAttributes), name) !=
           std::end(KPlacementAttributes);
}

Placement ParsePlacement(const Attributes& attributes) {
    Placement placement;
    if (const PlanAttribute* anchor = attributes.Find("anchor")) {
        const Rect shares = ParseAnchor(anchor->value);
        placement.anchorMin = shares.min;
        placement.anchorMax = shares.max;
    }
    // Takes the same names as an anchor; the centre makes a point of a side, so "fill-left" gives
    // (0, 0.5).
    if (const PlanAttribute* pivot = attributes.Find("pivot")) placement.pivot = ParseAnchor(pivot->value).Center();
    ParseIfGiven(attributes, "pos", placement.position);
    ParseIfGiven(attributes, "size", placement.sizeDelta);
    ParseIfGiven(attributes, "scale", placement.scale);
    ParseIfGiven(attributes, "active", placement.isActive);

    if (const PlanAttribute* rotation = attributes.Find("rotation")) {
        // A single number turns about z only: "90" becomes (0, 0, 90).
        const bool isFlat = SplitWords(rotation->value).size() == 1;
        isFlat ? ParseValue(rotation->value, placement.rotation.z) : ParseValue(rotation->value, placement.rotation);
    }
    if (const PlanAttribute* layer = attributes.Find("layer")) {
        if (layer->value != "stage") throw EngineError("\"" + layer->value + "\" is not a layer");
        placement.layer = TLayer::EStage;
    }

    // Along an axis that stretches, the margins take the place of the size.
    Edges margin;
    ParseIfGiven(attributes, "margin", margin);
    const Vec2 low{margin.left, margin.bottom};
    const Vec2 high{margin.right, margin.top};
    for (int axis = 0; axis < 2; ++axis) {
        // Where the anchors coincide, the size stands and the margin has no effect.
        if (placement.anchorMin[axis] == placement.anchorMax[axis]) continue;
        // Any size given for this axis is overwritten, with or without a margin. The sums match
        // Node::SetOffsets: margins of 10 and 30 with the pivot at 0.5 give a size delta of -40
        // and move the position by 10 - 20 = -10. In a parent 200 wide the node then runs from 10
        // to 170.
        placement.sizeDelta[axis] = -low[axis] - high[axis];
        placement.position[axis] += low[axis] + placement.sizeDelta[axis] * placement.pivot[axis];
    }
    return placement;
}

}  // namespace Engine
