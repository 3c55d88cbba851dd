#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/packages/load_package.h"

namespace Obrim {

// One request's hold on a resource, until it is given to ResourceManager::UnloadResourceOwner.
struct ResourceOwner {
    std::string m_resName;
    ResourceType m_resType = ResourceType::None;
    REQUEST_FINISH_CALLBACK m_delCallBack;
    REQUEST_ERROR_CALLBACK m_delErrorCall;
    bool m_isComplete = false;
    Engine::Asset m_asset;
};

using ResourceOwnerPtr = std::shared_ptr<ResourceOwner>;

// A resource that is loaded or loading, and who holds it. It must be held by a shared_ptr, since a callback may make
// the manager drop it.
class ResourceRequireData : public std::enable_shared_from_this<ResourceRequireData> {
public:
    ResourceRequireData(std::string resName, ResourceType resType, EncryptType encryptType, DecryptBytesFunc decrypt);
    // Of an asset that is there already.
    ResourceRequireData(std::string resName, ResourceType resType, Engine::Asset asset);

    // Starts the load. The loader of an asynchronous one is laid under the manager.
    void Initialize(bool isAsync);
    // Ends a running load and lets go of the asset. With force, a bundle also lets go of what it has loaded.
    void Destory(bool force);

    bool AddOwner(ResourceOwnerPtr owner);
    // Whether it was a holder.
    bool RemoveOwner(const ResourceOwnerPtr& owner);
    bool IsOwnerEmpty() const { return m_lstOwners.empty(); }

    bool Complete() const { return m_bComplete; }
    double GetLastUsedTime() const { return m_lastUseTime; }

    void LoaderCallBack(const std::string& path, const Engine::Asset& asset);
    void ErrorCallBack(const std::string& str);
    // Gives the asset to every holder that lacks it.
    void CompleteCallBack();

private:
    template <class Visit>
    void ForEachOwner(Visit visit);
    void DestroyLoader();

    std::string m_resName;
    double m_lastUseTime = Time::Now();
    ResourceType m_resType;
    EncryptType m_encryType = EncryptType::Normal;
    DecryptBytesFunc m_funDecryptFunc;
    std::vector<ResourceOwnerPtr> m_lstOwners;
    Ref<LoadPackage> m_cLoader;
    Engine::Asset m_cAsset;
    bool m_bComplete = false;
};

}  // namespace Obrim
