/*
 * Lends out instances of templates and takes them back, so that lists reuse lines instead of
 * creating them. ResourceManager creates itself on first use and finds a pool by its template path
 * or, for a returned node, by the name in its PoolObject. A pool's idle instances lie inactive
 * under its root; a borrowed one is moved elsewhere by its borrower. InitPool must come before
 * GetObjectFromPool, which otherwise gives nothing.
 */
#include "ui/lists/line_pool.h"

#include <fmt/format.h>

namespace LinePool {

Pool::Pool(std::string poolName, Engine::TemplatePtr source, Node& holder, int initialCount, PoolInflationType type)
    : mName(std::move(poolName)),
      mTemplate(std::move(source)),
      mInflation(type),
      mRoot(Node::Create(mName + "Pool", &holder)) {
    Populate(std::max(initialCount, 0));
}

void Pool::Populate(size_t count) {
    // The copies are made out of sight, so that a line is created only once a list takes it.
    mRoot->SetActive(false);
    for (; count > 0; --count) {
        const Ref<PoolObject> object = mTemplate->Instantiate(mRoot)->Add<PoolObject>();
        object->poolName = mName;
        mAll.push_back(object);
        Store(*object);
    }
    // Store has switched off the copies themselves, so they stay hidden under the active root.
    mRoot->SetActive(true);
}

void Pool::Store(PoolObject& object) {
    object.isPooled = true;
    object.SetActive(false);
    object.GetNode().SetParent(mRoot, TKeep::ELocal);
    mIdle.emplace_back(&object);
}

Ref<Node> Pool::NextAvailableObject() {
    std::erase(mIdle, nullptr);
    if (mIdle.size() < 2) {
        std::erase(mAll, nullptr);
        // Doubling counts the living instances, those in use included: with five made and four
        // lent out, the next request adds five before it takes one.
        Populate(mInflation == PoolInflationType::DOUBLE ? mAll.size() : 1);
    }
    if (mIdle.empty()) return nullptr;
    const Ref<PoolObject> object = mIdle.back();
    mIdle.pop_back();
    object->isPooled = false;
    object->SetActive(true);
    return &object->GetNode();
}

void Pool::ReturnObjectToPool(PoolObject& object) {
    if (object.poolName != mName) {
        Engine::ReportError(fmt::format("Trying to add object to incorrect pool {} {}", object.poolName, mName));
    } else if (!object.isPooled) {
        // A line returned twice must not enter mIdle twice, or two borrowers would get the same
        // node.
        Store(object);
    }
}

ResourceManager& ResourceManager::Instance() {
    if (!sInstance) {
        sInstance = Node::Create("ResourceManager")->Add<ResourceManager>();
        sInstance->GetNode().KeepAcrossScenes();
    }
    return *sInstance;
}

void ResourceManager::InitPool(const std::string& poolName, int size, PoolInflationType type) {
    if (mPools.contains(poolName)) return;
    if (Engine::TemplatePtr source = Engine::LoadTemplate(poolName)) {
        mPools.try_emplace(poolName, poolName, std::move(source), GetNode(), size, type);
    } else {
        Engine::ReportError("[ResourceManager] Invalide prefab name for pooling :" + poolName);
    }
}

Ref<Node> ResourceManager::GetObjectFromPool(const std::string& poolName) {
    const auto pool = mPools.find(poolName);
    return pool == mPools.end() ? nullptr : pool->second.NextAvailableObject();
}

void ResourceManager::ReturnObjectToPool(Node& node) {
    const Ref<PoolObject> object = node.Get<PoolObject>();
    const auto pool = object ? mPools.find(object->poolName) : mPools.end();
    pool == mPools.end() ? node.DestroyAtOnce() : pool->second.ReturnObjectToPool(*object);
}

}  // namespace LinePool
