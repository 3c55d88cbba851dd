/*
 * Hands out copies of templates and takes them back into queues keyed by node name. CreateGO takes
 * the longest-waiting idle node for the path, or loads a new one through BundleMgr; Push detaches
 * and deactivates a node before queueing it.
 */
#include "framework/resources/game_obj_pool.h"

#include <spdlog/spdlog.h>

#include "framework/debug/xdebug.h"
#include "framework/resources/bundle_mgr.h"

Ref<GameObjPool> GameObjPool::instance() {
    if (mInstance) return mInstance;
    if (Node::FindInScene("GameObjPool")) spdlog::error("Has exist GameObjPool.");
    mInstance = Node::Create("GameObjPool")->Add<GameObjPool>();
    return mInstance;
}

Ref<Node> GameObjPool::CreateGO(std::string_view path, Node* parent) {
    const Ref<Node> node = TakeIdle(path);
    // The path is also passed as the node's name, because Push picks the queue by name and
    // TakeIdle searches by path.
    if (!node) return BundleMgr::LoadBundleAsset(path, parent, path);

    node->SetActive(true);
    // SetParent keeps the world placement and so may change the local position; the old local one
    // is saved here and put back under the new parent.
    const Vec3 position = node->LocalPosition();
    if (parent) node->SetParent(parent, TKeep::EWorld);
    node->SetLocalPosition(position);
    return node;
}

Ref<Node> GameObjPool::Pool(std::string_view path, Vec3 pos, Node* parent) {
    const Ref<Node> node = CreateGO(path, parent);
    if (node) node->SetPosition(pos);
    return node;
}

void GameObjPool::Push(Node* go) {
    if (!go) return;
    if (go->Parent()) go->SetParent(nullptr, TKeep::EWorld);
    go->SetActive(false);

    const auto [queue, isNew] = mQue.try_emplace(go->Name());
    queue->second.emplace_back(go);
    if (isNew) go->SetLocalPosition(Vec3(0));
}

void GameObjPool::ClearQue() {
    // The map is emptied before the first Destroy, so whatever is pushed meanwhile lands in a
    // fresh map and not in the one being walked.
    for (const auto& [path, queue] : std::exchange(mQue, {})) {
        for (const Ref<Node>& node : queue) {
            if (node) node->Destroy();
        }
    }
}

Ref<Node> GameObjPool::Canvas() {
    if (!mCanvas) mCanvas = Node::FindInScene("Canvas");
    if (!mCanvas) XDebug::Log("没有找到Canvas");
    return mCanvas;
}

void GameObjPool::OnDestroyed() {
    spdlog::info("GameObjPool OnDestroy");
    ClearQue();
    // Another pool's teardown must not clear the current instance.
    if (mInstance == this) mInstance = nullptr;
}

// An idle node may have been destroyed by its last user.
Ref<Node> GameObjPool::TakeIdle(std::string_view path) {
    const auto queue = mQue.find(path);
    Ref<Node> node;
    while (!node && queue != mQue.end() && !queue->second.empty()) {
        node = queue->second.front();
        queue->second.pop_front();
    }
    return node;
}
