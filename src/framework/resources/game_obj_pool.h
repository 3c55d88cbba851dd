#pragma once

#include <concepts>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/engine.h"

// Keeps copies of templates for reuse, for one scene. A pooled node is named after its template's path and must keep
// that name. Nothing resets a reused node: its taker sets whatever matters, its position and scale too.
//
//     Ref<FloatHP> label = GameObjPool::instance()->Pool<FloatHP>("Prefabs/Battle/FloatHP", parent);
//     GameObjPool::instance()->Push(label);
class GameObjPool final : public Component {
public:
    static Ref<GameObjPool> instance();
    // Empty rather than a new one, for code that runs while things are torn down.
    static Ref<GameObjPool> Existing() { return mInstance; }

    // An active node, idle or new; empty when there is no such template.
    Ref<Node> CreateGO(std::string_view path, Node* parent);
    Ref<Node> Pool(std::string_view path, Node* parent) { return CreateGO(path, parent); }
    // The same at a position in the world.
    Ref<Node> Pool(std::string_view path, Vec3 pos, Node* parent);
    // The same, giving the T on the node.
    template <std::derived_from<Component> T>
    Ref<T> Pool(std::string_view path, Node* parent) {
        const Ref<Node> node = CreateGO(path, parent);
        return node ? node->Get<T>() : nullptr;
    }

    // Gives a node back, once. An empty one is ignored.
    void Push(Node* go);
    void Push(const Component* component) { Push(component ? &component->GetNode() : nullptr); }

    // Destroys every idle node.
    void ClearQue();

    Ref<Node> Canvas();
    static bool SubStringThree(std::string_view path) { return path.starts_with("Poo"); }

private:
    void OnFirstFrame() override { mCanvas = Node::FindInScene("Canvas"); }
    void OnDestroyed() override;

    Ref<Node> TakeIdle(std::string_view path);

    static inline Ref<GameObjPool> mInstance;

    std::map<std::string, std::deque<Ref<Node>>, std::less<>> mQue;
    Ref<Node> mCanvas;
};
