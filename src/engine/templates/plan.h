#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/templates/fields.h"

// A layout after styles, fragments, parameters and repeats have been resolved: all that is needed to build a copy.
namespace Engine {

class LayoutFile;

struct ElementType {
    TElementKind kind;
    std::unique_ptr<Component> (*make)();
};

// None for a name that no component is registered under.
const ElementType* FindElementType(std::string_view name);

struct PlanAttribute {
    std::string name;
    std::string value;
};

// In the order written; setting a name again replaces its value.
class Attributes {
public:
    void Set(std::string_view name, std::string value);
    void SetAll(const Attributes& others);
    const PlanAttribute* Find(std::string_view name) const;
    std::optional<std::string> Take(std::string_view name);
    const std::vector<PlanAttribute>& All() const { return mAll; }

private:
    std::vector<PlanAttribute> mAll;
};

struct ComponentPlan {
    std::string name;
    const ElementType* type;
    Attributes attributes;
    std::string place;  // "file:line"
};

// Each use of a fragment is a scope of its own, so that its ids do not meet those of the file that uses it.
using IdScope = int;

struct PlanId {
    std::string name;
    IdScope scope;
};

struct Placement {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec3 position{0};
    Vec2 sizeDelta{0};
    Vec3 scale{1};
    Vec3 rotation{0};
    TLayer layer = TLayer::EInterface;
    bool isActive = true;
};

struct NodePlan {
    std::string name;
    std::string place;
    std::vector<PlanId> ids;
    std::vector<IdScope> scopes;  // The one it is written in, and that of each fragment whose root it is.
    Attributes placementAttributes;
    Placement placement;
    bool isWidget = false;  // Its first component takes the attributes that are not the node's.
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;
};

bool IsPlacementAttribute(std::string_view name);
Placement ParsePlacement(const Attributes& attributes);

// None when there is no such layout.
std::unique_ptr<NodePlan> ReadPlan(std::string_view path);
std::unique_ptr<NodePlan> ReadPlan(const LayoutFile& file);

}  // namespace Engine
