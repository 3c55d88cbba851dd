#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/tree_changes.h"

namespace Engine {

// What re-parenting preserves: the local numbers, or the position, rotation and scale in the world.
enum class TKeep { ELocal, EWorld };

// Which camera sees a tree. Only the root's layer counts.
enum class TLayer { EInterface, EStage };

// Whether a search below a node looks at inactive nodes too.
enum class TSearch { EAll, EActiveOnly };

// One place in the scene tree. Its parent owns it; the World owns the roots. The order of siblings is the order of
// drawing, later ones in front.
//
// Every node has a rectangle, y up. Its anchors are shares of the parent's rectangle: where they coincide the node has
// a size of its own, and where they lie apart it stretches with its parent. The pivot is the node's origin within its
// rectangle. A canvas lies at the world's origin with scale 1, so world units are canvas units.
class Node final : public Object {
public:
    // A new, active, empty node.
    static Ref<Node> Create(std::string name, Node* parent = nullptr);
    // The first active node of the scene with this name, or at the end of this path ("Canvas/Fixed").
    static Ref<Node> FindInScene(std::string_view path);

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;
    // The `id` that its layout gave it: field names, separated by blanks.
    const std::string& Id() const { return mId; }

    bool IsActive() const { return mIsActive; }
    bool IsActiveInHierarchy() const { return mIsActiveInHierarchy; }
    void SetActive(bool isActive);

    TLayer Layer() const { return mLayer; }
    void SetLayer(TLayer layer) {
        mLayer = layer;
        TreeChanges::NoteStructure();
    }

    // A kept root survives scene loads.
    void KeepAcrossScenes() { mIsKept = true; }

    // At the end of the frame, or that many seconds later. Twice is harmless.
    void Destroy(float delay = 0);
    void DestroyAtOnce();

    // ---- The tree

    Ref<Node> Parent() const { return mParent; }
    // Makes this the last child; without a parent, a root.
    void SetParent(Node* parent, TKeep keep);
    bool IsBelow(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    // Empty when out of range.
    Ref<Node> Child(int index) const;
    // A copy, so the loop over it may change the tree.
    std::vector<Ref<Node>> Children() const;
    // This node and all below it, parents first.
    std::vector<Ref<Node>> Subtree(TSearch search = TSearch::EAll);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // A direct child by name, or a path of them ("coin/icon"); inactive ones too.
    Ref<Node> Find(std::string_view path) const;
    // The same here, and failing that below each child in turn.
    Ref<Node> FindBelow(std::string_view path) const;

    // For walks that change nothing, such as drawing: no copies and no handles.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return mChildren; }
    const std::vector<Node*>& ActiveChildren() const;
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return mComponents; }

    // ---- Components

    // Created and shown run inside this call when the node is active.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> Get() const {
        return FindComponent<T>();
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    // Also finds an interface that a component implements. The pointer is good for this frame.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> all;
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }
    // On this node, or else on the nearest ancestor.
    template <class T>
    Ref<T> GetInParents() const {
        T* own = FindComponent<T>();
        return own || !mParent ? Ref<T>(own) : mParent->GetInParents<T>();
    }
    // On this node and below it, parents first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(TSearch search = TSearch::EAll) {
        std::vector<Ref<T>> all;
        for (const Ref<Node>& node : Subtree(search)) {
            for (T* found : node->FindComponents<T>()) all.emplace_back(found);
        }
        return all;
    }
    template <class T>
    Ref<T> GetInChildren(TSearch search = TSearch::EAll) {
        const auto all = GetAllInChildren<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }

    // ---- Placement. Angles are degrees; a positive z turns counter-clockwise.

    // The pivot, measured from the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(float x, float y) { SetLocalPosition({x, y, mZ}); }
    void SetLocalX(float x);
    void SetLocalY(float y);

    Vec3 LocalScale() const { return mScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 LocalRotation() const { return mRotation; }
    void SetLocalRotation(Vec3 degrees);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 WorldScale() const;
    Vec3 WorldRotation() const;
    void SetWorldRotation(Vec3 degrees);

    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    // Along an axis that is scaled to 0 the result is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // ---- The rectangle

    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);

    // The pivot, measured from the anchors.
    Vec2 AnchoredPosition() const { return mAnchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size);
    // The size beyond what the anchors span.
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vec2 delta);

    // The lower left and upper right corners, each measured from its anchor.
    Vec2 OffsetMin() const { return mAnchoredPosition - mSizeDelta * mPivot; }
    Vec2 OffsetMax() const { return OffsetMin() + mSizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    // In the node's own space.
    Rect LocalRect() const { return {-mSize * mPivot, mSize * (1.0f - mPivot)}; }

private:
    friend class Component;
    friend class Template;
    friend class World;

    explicit Node(std::string name) : mName(std::move(name)) {}

    // A node that sends no notices until it is activated.
    static Node& CreateInactive(std::string name, Node* parent);
    Component& Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);

    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Unlink();
    void NoteChildrenChanged();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Ref<Component>>& affected);

    Vec2 AnchorPoint() const;
    void UpdateRect();
    void InvalidateTransform();

    std::string mName;
    std::string mId;
    Node* mParent = nullptr;
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    mutable std::vector<Node*> mActiveChildren;
    mutable bool mAreActiveChildrenStale = false;

    bool mIsActive = false;
    bool mIsActiveInHierarchy = false;
    bool mIsKept = false;
    bool mIsEnding = false;
    TLayer mLayer = TLayer::EInterface;

    Vec2 mAnchorMin{0.5f};
    Vec2 mAnchorMax{0.5f};
    Vec2 mPivot{0.5f};
    Vec2 mAnchoredPosition{0};
    Vec2 mSizeDelta{0};
    Vec2 mSize{0};
    float mZ = 0;
    Vec3 mRotation{0};
    Vec3 mScale{1};
    mutable Mat4 mLocalToWorld{1};
    mutable bool mIsTransformStale = true;
};

}  // namespace Engine
