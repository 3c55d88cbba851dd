/*
 * Keeps one record for each resource name, with the list of its holders. RequestResouce joins a
 * known record or starts the load of a new one, and UnloadResourceOwner takes a hold back and
 * drops the record with the last. RequestObject does both in one call and returns just the asset.
 * The records sit in the single manager, which Instance creates on demand.
 */
#include "framework/packages/resource_manager.h"

#include <spdlog/spdlog.h>

#include "framework/scenes/service_node.h"

namespace Obrim {

Ref<ResourceManager> ResourceManager::Instance() {
    if (!s_cInstance) s_cInstance = CreateService<ResourceManager>("_ResourcesManager");
    return s_cInstance;
}

void ResourceManager::Destory() {
    if (!s_cInstance) return;
    // The map is emptied first, so nothing that runs during the loop can find a record that is
    // being destroyed.
    for (const auto& [name, record] : std::exchange(s_cInstance->m_mapRes, {})) record->Destory(true);
    s_cInstance->GetNode().DestroyAtOnce();
}

ResourceOwnerPtr ResourceManager::RequestResouce(Path resName, ResourceType resType, EncryptType encrypt_type,
                                                 bool isAsync, Finish finish, Error error) {
    ResourceManager& manager = *Instance();
    if (encrypt_type == EncryptType::Encrypt && !manager.m_delDecryptFunc) return nullptr;
    auto owner = std::make_shared<ResourceOwner>(ResourceOwner{resName, resType, finish, error});

    // A known name keeps the kind and scrambling of its first request. An owner that joins a
    // running load gets its asset when that load succeeds.
    if (const auto known = manager.m_mapRes.find(resName); known != manager.m_mapRes.end()) {
        known->second->AddOwner(owner);
        if (known->second->Complete()) known->second->CompleteCallBack();
        return owner;
    }

    const auto record = std::make_shared<ResourceRequireData>(resName, resType, encrypt_type, manager.m_delDecryptFunc);
    manager.m_mapRes[resName] = record;
    // The record is listed and has its owner before the load starts, because a synchronous load
    // runs the callbacks inside Initialize.
    record->AddOwner(owner);
    record->Initialize(isAsync);
    if (isAsync || record->Complete()) return owner;
    // Unless a callback took another hold, this removes the failed record, and the next request
    // for the name loads anew.
    UnloadResourceOwner(owner, true);
    return nullptr;
}

void ResourceManager::UnloadResourceOwner(const ResourceOwnerPtr& owner, bool clearUnusedAssets) {
    if (!owner) return;
    auto& records = Instance()->m_mapRes;
    const auto record = records.find(owner->m_resName);
    if (record == records.end()) return spdlog::warn("Has not resource {}", owner->m_resName);

    record->second->RemoveOwner(owner);
    if (!record->second->IsOwnerEmpty()) return;
    // Taken out of the map first, so the name is free while the record is torn down. The extracted
    // node keeps the record alive until the statement ends.
    records.extract(record).mapped()->Destory(false);
    if (clearUnusedAssets) Engine::ReleaseUnusedAssets();
}

void ResourceManager::UnloadResource(Path name) {
    // The holders keep their owners and the assets in them. Releasing such an owner later only
    // logs a warning, unless the name has been requested again.
    const auto record = Instance()->m_mapRes.extract(name);
    if (!record) return spdlog::info("the resouce named {} is not exist.", name);
    record.mapped()->Destory(false);
    Engine::ReleaseUnusedAssets();
}

void ResourceManager::UnloadUnusedResources() {
    auto& records = Instance()->m_mapRes;
    // Walks a copy, since erasing the current entry of the map being walked would invalidate the
    // iterator.
    for (const auto& [name, record] : std::map(records)) {
        if (!record->IsOwnerEmpty()) continue;
        record->Destory(false);
        records.erase(name);
    }
    Engine::ReleaseUnusedAssets();
}

Engine::Asset ResourceManager::RequestObject(Path path, ResourceType type) {
    ResourceOwnerPtr owner;
    if (!Hold(path, type, owner)) return {};
    // Copied before the release, because RemoveOwner empties the owner's asset.
    Engine::Asset asset = owner->m_asset;
    UnloadResourceOwner(owner, false);
    return asset;
}

bool ResourceManager::Hold(Path path, ResourceType type, ResourceOwnerPtr& owner) {
    owner = RequestResouce(path, type, EncryptType::Encrypt, false);
    return owner != nullptr;
}

ResourceOwnerPtr ResourceManager::HoldAsync(Path path, ResourceType type, Finish finish, Error error) {
    return RequestResouce(path, type, EncryptType::Encrypt, true, finish, error);
}

}  // namespace Obrim
