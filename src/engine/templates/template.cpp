/*
 * Builds live nodes from a NodePlan and keeps loaded templates by path. Builder works in two
 * passes: it makes the whole tree of nodes and components, then fills the fields through
 * PlanFields, since a field may name a node anywhere in the tree. BuiltNode ties each node to its
 * plan for the length of one build. The root stays inactive until Instantiate has set its name, so
 * activation comes last.
 */
#include "engine/templates/template.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/per_run.h"
#include "engine/templates/layout_file.h"
#include "engine/templates/plan.h"

namespace Engine {
namespace {

PerRun<std::map<std::string, TemplatePtr, std::less<>>> sTemplates;

// A node of a fresh copy beside its plan.
struct BuiltNode {
    const NodePlan* plan;
    Node* node;
    // Null at the root, so searches upwards end inside the copy.
    const BuiltNode* parent;
    std::vector<std::unique_ptr<BuiltNode>> children;
    std::map<std::string, Handler<>, std::less<>> actions;
};

// Collects the nodes at or below `built` with this id in one of the scopes.
void CollectById(const BuiltNode& built, std::string_view id, const std::vector<IdScope>& scopes,
                 std::vector<const BuiltNode*>& found) {
    // The scope must match as well, so equal ids in two uses of a fragment stay apart. The search
    // goes on below a match, since a <Repeat> can give several nodes the same id.
    const bool matches = std::any_of(built.plan->ids.begin(), built.plan->ids.end(), [&](const PlanId& own) {
        return own.name == id && std::find(scopes.begin(), scopes.end(), own.scope) != scopes.end();
    });
    if (matches) found.push_back(&built);
    for (const auto& child : built.children) CollectById(*child, id, scopes, found);
}

// An id that an attribute names may lie anywhere in the file: the nearest counts. "a.b" is the id b inside fragment a.
std::vector<const BuiltNode*> ResolveId(const BuiltNode& origin, std::string_view id) {
    std::vector<const BuiltNode*> found;
    const size_t dot = id.rfind('.');
    if (dot != std::string_view::npos) {
        // The last dot splits: "list.row.label" first resolves "list.row", then looks for label at
        // or below each hit, in the scopes of that hit.
        for (const BuiltNode* outer : ResolveId(origin, id.substr(0, dot))) {
            CollectById(*outer, id.substr(dot + 1), outer->plan->scopes, found);
        }
    } else {
        // Widens the search one ancestor at a time and stops at the first level with a hit. The
        // scopes remain those of the origin.
        for (const BuiltNode* top = &origin; top && found.empty(); top = top->parent) {
            CollectById(*top, id, origin.plan->scopes, found);
        }
    }
    if (found.empty()) throw EngineError(fmt::format("no node has the id {}", id));
    return found;
}

// The Fields of one component of a fresh copy.
class PlanFields final : public Fields {
public:
    PlanFields(BuiltNode& built, const ComponentPlan& plan) : mBuilt(built), mPlan(plan) {}

    // ListFields calls back into this object, and Attribute records each entry it finds. An entry
    // that nobody asked for is unknown to the component. Entries are compared by address, so the
    // plan must not change meanwhile.
    void Fill(Component& component) {
        bool isEnabled = component.IsEnabled();
        Optional("enabled", isEnabled);
        component.SetEnabled(isEnabled);
        component.ListFields(*this);
        for (const PlanAttribute& attribute : mPlan.attributes.All()) {
            const bool isUsed = std::find(mUsed.begin(), mUsed.end(), &attribute) != mUsed.end();
            if (!isUsed) throw EngineError("unknown attribute " + attribute.name);
        }
    }

    void Event(std::string_view name, Handlers<>& event) override {
        const auto wanted = Attribute(name);
        if (!wanted) return;
        // The search starts at the component's own node. Fields are filled from the top down and
        // in component order, so an action must have been offered before this event is read; one
        // offered further below is not found.
        for (const BuiltNode* built = &mBuilt; built; built = built->parent) {
            const auto action = built->actions.find(*wanted);
            if (action != built->actions.end()) return event.Add(built->node, action->second);
        }
        throw EngineError(fmt::format("nothing above offers the action {}", *wanted));
    }

private:
    std::optional<std::string_view> Attribute(std::string_view name) override {
        const PlanAttribute* attribute = mPlan.attributes.Find(name);
        if (!attribute) return std::nullopt;
        mUsed.push_back(attribute);
        return attribute->value;
    }

    std::vector<Node*> Nodes(std::string_view name) override {
        std::vector<const BuiltNode*> found;
        if (const auto ids = Attribute(name)) {
            for (const std::string_view id : SplitWords(*ids)) {
                const auto more = ResolveId(mBuilt, id);
                found.insert(found.end(), more.begin(), more.end());
            }
        } else {
            // Without the attribute, the field's own name serves as the id, at or below this node.
            // Finding none is no error here, whereas ResolveId throws.
            CollectById(mBuilt, name, mBuilt.plan->scopes, found);
        }
        std::vector<Node*> nodes;
        nodes.reserve(found.size());
        for (const BuiltNode* built : found) nodes.push_back(built->node);
        return nodes;
    }

    // emplace keeps the first action if a node offers the same name twice.
    void Offer(std::string_view name, Handler<> action) override { mBuilt.actions.emplace(name, std::move(action)); }

    BuiltNode& mBuilt;
    const ComponentPlan& mPlan;
    std::vector<const PlanAttribute*> mUsed;
};

}  // namespace

// Builds copies whose root is still inactive, so that no notice meets a half-made tree.
class Template::Builder {
public:
    static Node& Build(const NodePlan& plan, Node* parent) {
        const std::unique_ptr<BuiltNode> root = MakeNodes(plan, parent, nullptr);
        try {
            FillFields(*root);
        } catch (const EngineError&) {
            // Without this, the unfinished copy would stay behind under its parent.
            root->node->DestroyAtOnce();
            throw;
        }
        return *root->node;
    }

private:
    static std::unique_ptr<BuiltNode> MakeNodes(const NodePlan& plan, Node* parent, const BuiltNode* builtParent) {
        Node& node = Node::CreateInactive(plan.name, parent);
        Place(node, plan.placement);
        // Children take their planned state now, while the root is still inactive. The root's own
        // state is left to the caller.
        if (builtParent) node.SetActive(plan.placement.isActive);
        for (const PlanId& id : plan.ids) node.mId += (node.mId.empty() ? "" : " ") + id.name;
        // The order must be that of the plan, as FillFields pairs components by index.
        for (const ComponentPlan& component : plan.components) node.Attach(component.type->make());

        // Made before its children, which keep its address as their parent.
        auto built = std::make_unique<BuiltNode>(BuiltNode{&plan, &node, builtParent});
        for (const NodePlan& child : plan.children) built->children.push_back(MakeNodes(child, &node, built.get()));
        return built;
    }

    static void Place(Node& node, const Placement& placement) {
        node.mLayer = placement.layer;
        node.mAnchorMin = placement.anchorMin;
        node.mAnchorMax = placement.anchorMax;
        node.mPivot = placement.pivot;
        node.mAnchoredPosition = placement.position;
        node.mZ = placement.position.z;
        node.mSizeDelta = placement.sizeDelta;
        node.mScale = placement.scale;
        node.mRotation = placement.rotation;
        node.UpdateRect();
    }

    static void FillFields(BuiltNode& built) {
        for (size_t index = 0; index < built.plan->components.size(); ++index) {
            const ComponentPlan& plan = built.plan->components[index];
            try {
                PlanFields(built, plan).Fill(*built.node->mComponents[index]);
            } catch (const EngineError& error) {
                throw EngineError(fmt::format("{}: <{}>: {}", plan.place, plan.name, error.what()));
            }
        }
        // Outside the try, so that a child's error gets its place only once.
        for (const auto& child : built.children) FillFields(*child);
    }
};

Template::Template(std::unique_ptr<const NodePlan> root) : mRoot(std::move(root)) {}

// Defined here because the header only declares NodePlan, and unique_ptr needs the full type to
// delete it.
Template::~Template() = default;

Ref<Node> Template::Instantiate(Node* parent, std::string_view name) const {
    const Ref<Node> root = &Builder::Build(*mRoot, parent);
    if (!name.empty()) root->SetName(std::string(name));
    root->SetActive(mRoot->placement.isActive);
    return root;
}

// The layout's root only holds the others: it stays inactive and is destroyed once its children
// are cut loose.
void Template::InstantiateAsScene() const {
    Node& holder = Builder::Build(*mRoot, nullptr);
    for (const Ref<Node>& root : holder.Children()) {
        if (!root) continue;
        holder.SetLayer(root->Layer());  // A node that is cut loose takes its former root's layer.
        root->SetParent(nullptr, TKeep::ELocal);
    }
    holder.DestroyAtOnce();
}

void Template::Check() const {
    // Building finds what reading the plan cannot, such as component attributes, ids and actions
    // that are unknown.
    Builder::Build(*mRoot, nullptr).DestroyAtOnce();
}

TemplatePtr LoadTemplate(std::string_view path) {
    if (const auto known = sTemplates->find(path); known != sTemplates->end()) return known->second;
    std::unique_ptr<NodePlan> plan = ReadPlan(path);
    const TemplatePtr loaded = plan ? std::make_shared<const Template>(std::move(plan)) : nullptr;
    // Null is kept too, so a missing layout is not searched for again until a release. A broken
    // one throws before this line and is read again on the next call.
    sTemplates->emplace(path, loaded);
    return loaded;
}

Ref<Node> Instantiate(std::string_view path, Node* parent) {
    const TemplatePtr loaded = LoadTemplate(path);
    return loaded ? loaded->Instantiate(parent) : nullptr;
}

void ReleaseUnusedTemplates() {
    // A count of 1 means that only this map holds the template. A missing layout is a null pointer
    // with count 0, so it goes too and can be found later.
    std::erase_if(*sTemplates, [](const auto& entry) { return entry.second.use_count() <= 1; });
    LayoutFile::ForgetAll();
}

}  // namespace Engine
