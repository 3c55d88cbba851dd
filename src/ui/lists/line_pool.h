#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

// The idle lines of all recycling lists. They last for the whole run.
namespace LinePool {

enum class PoolInflationType { INCREMENT, DOUBLE };

// Marks an instance with the pool that it belongs to.
class PoolObject final : public Component {
public:
    std::string poolName;
    bool isPooled = false;
};

// The instances of one template.
class Pool {
public:
    Pool(std::string poolName, Engine::TemplatePtr source, Node& holder, int initialCount, PoolInflationType type);

    // An active instance; empty from a pool that was made with none.
    Ref<Node> NextAvailableObject();
    void ReturnObjectToPool(PoolObject& object);

private:
    void Populate(size_t count);
    void Store(PoolObject& object);

    std::string mName;
    Engine::TemplatePtr mTemplate;
    PoolInflationType mInflation;
    Ref<Node> mRoot;
    std::vector<Ref<PoolObject>> mAll;  // Those in use may be destroyed with their list.
    std::vector<Ref<PoolObject>> mIdle;
};

// One pool for each template path.
class ResourceManager final : public Component {
public:
    static ResourceManager& Instance();

    // Does nothing when there is such a pool.
    void InitPool(const std::string& poolName, int size, PoolInflationType type = PoolInflationType::DOUBLE);
    // Empty when there is no such pool.
    Ref<Node> GetObjectFromPool(const std::string& poolName);
    // A node that came from no pool is destroyed.
    void ReturnObjectToPool(Node& node);

private:
    static inline Ref<ResourceManager> sInstance;

    std::map<std::string, Pool> mPools;
};

}  // namespace LinePool
