/*
 * Keeps the scene tree: who owns whom, which nodes are active, and how nodes and components come
 * and go. Changes to the tree are made first and noted in TreeChanges; RefreshActivity then passes
 * a change of activity down the subtree and sends the notices. As a notice may change the tree
 * again, the code holds Refs across notices and checks them afterwards. Removed nodes and
 * components are expired and handed to World::Bury instead of being deleted on the spot.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Engine {
namespace {

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
    return std::find_if(owners.begin(), owners.end(), [wanted](const auto& owner) { return owner.get() == wanted; });
}

// The wanted object must be among the owners, since the search result is used unchecked.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
    const auto found = FindOwned(owners, wanted);
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

// Pooled nodes are named after their template's path, so a whole name goes before a path of several.
Node* MatchPath(Node& node, std::string_view path, TSearch search) {
    if (search == TSearch::EActiveOnly && !node.IsActive()) return nullptr;
    if (path == node.Name()) return &node;
    // The path is longer than the name here, so the index is in range. For a node "Canvas",
    // "CanvasB/x" fails on the "B", while "Canvas/Fixed" goes on to look for "Fixed" among the
    // children.
    if (!path.starts_with(node.Name()) || path[node.Name().size()] != '/') return nullptr;
    for (const auto& child : node.OwnedChildren()) {
        if (Node* found = MatchPath(*child, path.substr(node.Name().size() + 1), search)) return found;
    }
    return nullptr;
}

// A match that starts on this level goes before any deeper one. Below it, the first active node's
// subtree is searched to the end before the next node's.
Node* FindActive(const std::vector<std::unique_ptr<Node>>& nodes, std::string_view path) {
    for (const auto& node : nodes) {
        if (Node* found = MatchPath(*node, path, TSearch::EActiveOnly)) return found;
    }
    for (const auto& node : nodes) {
        if (Node* found = node->IsActive() ? FindActive(node->OwnedChildren(), path) : nullptr) return found;
    }
    return nullptr;
}

// The starting node is included even if it is inactive; the search mode only filters what lies
// below it.
void CollectSubtree(Node& node, TSearch search, std::vector<Ref<Node>>& nodes) {
    nodes.emplace_back(&node);
    for (const auto& child : node.OwnedChildren()) {
        if (search == TSearch::EAll || child->IsActive()) CollectSubtree(*child, search, nodes);
    }
}

}  // namespace

Ref<Node> Node::Create(std::string name, Node* parent) {
    Node& node = CreateInactive(std::move(name), parent);
    node.SetActive(true);
    return &node;
}

Node& Node::CreateInactive(std::string name, Node* parent) {
    if (parent && !parent->IsAlive()) throw EngineError("The parent of " + name + " is destroyed");
    std::unique_ptr<Node> owned(new Node(std::move(name)));
    Node& node = *owned;
    // Must come before Siblings(), which picks the owning list by mParent.
    node.mParent = parent;
    node.Siblings().push_back(std::move(owned));
    if (parent) parent->NoteChildrenChanged();
    TreeChanges::NoteStructure();
    return node;
}

Ref<Node> Node::FindInScene(std::string_view path) {
    return FindActive(World::Current().Roots(), path);
}

std::string Node::Path() const {
    return mParent ? mParent->Path() + "/" + mName : mName;
}

void Node::SetActive(bool isActive) {
    if (mIsActive == isActive || !IsAlive()) return;
    mIsActive = isActive;
    if (mParent) mParent->NoteChildrenChanged();
    TreeChanges::NoteStructure();
    RefreshActivity();
}

// The whole subtree takes its new state before the first notice, so every notice sees the finished change.
void Node::RefreshActivity() {
    // Everything is created before anything is shown, so an OnShown can rely on components
    // elsewhere in the subtree. Both calls check the current state again, since an earlier notice
    // may have changed it.
    std::vector<Ref<Component>> affected;
    CollectActivityChanges(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->CreateIfDue();
    }
    for (const Ref<Component>& component : affected) {
        if (component) component->ShowOrHide();
    }
}

void Node::CollectActivityChanges(std::vector<Ref<Component>>& affected) {
    const bool isActive = mIsActive && !mIsEnding && (!mParent || mParent->mIsActiveInHierarchy);
    // Nothing below can have changed either. Activating a node under an inactive parent stops here
    // and sends no notices.
    if (mIsActiveInHierarchy == isActive) return;
    mIsActiveInHierarchy = isActive;
    for (const auto& component : mComponents) {
        if (!isActive) component->StopAllTasks();
        affected.emplace_back(component.get());
    }
    for (const auto& child : mChildren) child->CollectActivityChanges(affected);
}

void Node::Destroy(float delay) {
    World::Current().DestroyLater(*this, delay, [this] { DestroyAtOnce(); });
}

void Node::DestroyAtOnce() {
    if (!IsAlive() || std::exchange(mIsEnding, true)) return;
    // With mIsEnding set the subtree counts as inactive, so the hidden notices go out before the
    // first OnDestroyed.
    RefreshActivity();

    // A notice may rescue a child by moving it away, so each is checked again when its turn comes.
    for (const Ref<Node>& node : Subtree()) {
        for (Component* component : node ? node->FindComponents<Component>() : std::vector<Component*>()) {
            if (node == this || (node && node->IsBelow(*this))) component->End();
        }
    }
    if (!IsAlive()) return;  // A notice destroyed an ancestor.

    // Collected afresh, because the notices may have moved nodes in or out.
    for (const Ref<Node>& node : Subtree()) {
        for (const auto& component : node->mComponents) {
            // Again, for tasks that a later notice started on a component that had already ended.
            component->StopAllTasks();
            component->Expire();
        }
        node->Expire();
    }
    World::Current().Bury(Unlink());
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return mParent ? mParent->mChildren : World::Current().mRoots;
}

// The caller receives the ownership and must keep or bury it, as dropping the result deletes the
// whole subtree. The node is taken out while mParent still names the list that holds it.
std::unique_ptr<Node> Node::Unlink() {
    std::unique_ptr<Node> self = TakeOwned(Siblings(), this);
    if (Node* parent = std::exchange(mParent, nullptr)) parent->NoteChildrenChanged();
    TreeChanges::NoteStructure();
    return self;
}

void Node::NoteChildrenChanged() {
    TreeChanges::NoteStructure();
    // Set before the components are told, so one that asks for ActiveChildren in its notice gets
    // the new list.
    mAreActiveChildrenStale = true;
    for (const auto& component : mComponents) component->OnChildrenChanged();
}

void Node::SetParent(Node* parent, TKeep keep) {
    // The same parent changes nothing, not even the order among siblings.
    if (parent == mParent || !IsAlive()) return;
    if (parent && (!parent->IsAlive() || parent == this || parent->IsBelow(*this))) {
        throw EngineError(Path() + " cannot become a child of " + parent->Path());
    }
    // Read before the move, while the old parent still determines them.
    const Vec3 position = Position();
    const Vec3 rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    // A node that is cut loose stays before the camera that saw it.
    for (const Node* above = mParent; above && !parent; above = above->mParent) mLayer = above->mLayer;

    std::unique_ptr<Node> self = Unlink();
    mParent = parent;
    Siblings().push_back(std::move(self));
    if (parent) parent->NoteChildrenChanged();
    TreeChanges::NoteStructure();
    UpdateRect();

    if (keep == TKeep::EWorld) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Where the
            // parent's scale is 0 no local value could restore it, so the old one stays.
            if (parentScale[axis] != 0) mScale[axis] = scale[axis] / parentScale[axis];
        }
        SetWorldRotation(rotation);
        SetPosition(position);
    }
    // Comes last, so that notices see the final placement. Moving between two active parents
    // changes no activity and sends neither shown nor hidden.
    RefreshActivity();
}

bool Node::IsBelow(const Node& ancestor) const {
    return mParent && (mParent == &ancestor || mParent->IsBelow(ancestor));
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? mChildren[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.emplace_back(child.get());
    return children;
}

// Rebuilt only when stale, in the same vector, so a later call may change the list that an earlier
// caller still refers to. It goes by each child's own switch, whether or not this node is active.
const std::vector<Node*>& Node::ActiveChildren() const {
    if (std::exchange(mAreActiveChildrenStale, false)) {
        mActiveChildren.clear();
        for (const auto& child : mChildren) {
            if (child->mIsActive) mActiveChildren.push_back(child.get());
        }
    }
    return mActiveChildren;
}

std::vector<Ref<Node>> Node::Subtree(TSearch search) {
    std::vector<Ref<Node>> nodes;
    CollectSubtree(*this, search, nodes);
    return nodes;
}

int Node::SiblingIndex() const {
    return static_cast<int>(FindOwned(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto& siblings = Siblings();
    std::unique_ptr<Node> self = TakeOwned(siblings, this);
    // The index counts without the node itself. Of A, B, C, moving A to 1 gives B, A, C; moving it
    // to 5 is clamped to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    if (mParent) mParent->NoteChildrenChanged();
    TreeChanges::NoteStructure();
}

void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Ref<Node> Node::Find(std::string_view path) const {
    for (const auto& child : mChildren) {
        if (Node* found = MatchPath(*child, path, TSearch::EAll)) return found;
    }
    return nullptr;
}

Ref<Node> Node::FindBelow(std::string_view path) const {
    Ref<Node> found = Find(path);
    for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child) found = (*child)->FindBelow(path);
    return found;
}

// Sends no notices, so several components can be attached before the node is activated and they
// are all created together.
Component& Node::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw EngineError("A component was added to the destroyed node " + mName);
    component->mNode = this;
    return *mComponents.emplace_back(std::move(component));
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // On an inactive node neither call does anything; the notices follow once it is activated.
    added.CreateIfDue();
    added.ShowOrHide();
    return added;
}

void Node::Remove(Component& component) {
    // The component is still in the node's list during its last notices. It is looked up only
    // afterwards, as they may have added or removed others.
    component.End();
    if (!component.IsAlive()) return;  // Its last notice destroyed the node.
    component.Expire();
    World::Current().Bury(TakeOwned(mComponents, &component));
}

}  // namespace Engine
