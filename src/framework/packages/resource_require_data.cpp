/*
 * Takes one resource from its load to its holders. Initialize starts a LoadPackage whose callbacks
 * come back here: success stores the asset and passes it on, while failure only passes on the
 * message and leaves the record incomplete. AddOwner and RemoveOwner just keep the list, so a
 * holder added after completion gets its asset from another CompleteCallBack, and dropping a
 * record without holders is left to the manager.
 */
#include "framework/packages/resource_require_data.h"

#include <algorithm>

#include "engine/resources/bundles/asset_bundle.h"
#include "framework/packages/resource_manager.h"

namespace Obrim {

ResourceRequireData::ResourceRequireData(std::string resName, ResourceType resType, EncryptType encryptType,
                                         DecryptBytesFunc decrypt)
    : m_resName(std::move(resName)),
      m_resType(resType),
      m_encryType(encryptType),
      m_funDecryptFunc(std::move(decrypt)) {}

ResourceRequireData::ResourceRequireData(std::string resName, ResourceType resType, Engine::Asset asset)
    : m_resName(std::move(resName)), m_resType(resType), m_cAsset(std::move(asset)), m_bComplete(true) {}

void ResourceRequireData::Initialize(bool isAsync) {
    // Held weakly, so a load that ends after the record is gone does nothing. A shared_ptr must
    // already own the record here, or the weak pointer is empty and the result is lost.
    const auto finish = [weak = weak_from_this()](const std::string& path, const Engine::Asset& asset) {
        if (const auto self = weak.lock()) self->LoaderCallBack(path, asset);
    };
    const auto fail = [weak = weak_from_this()](const std::string& message, LoadPackage&) {
        if (const auto self = weak.lock()) self->ErrorCallBack(message);
    };
    // A synchronous load runs its callbacks before this returns and gives null, so only an
    // asynchronous one has a node to place.
    m_cLoader = LoadPackage::StartWWW(m_resName, finish, fail, m_resType, m_encryType, m_funDecryptFunc, isAsync);
    if (m_cLoader) m_cLoader->GetNode().SetParent(&ResourceManager::Instance()->GetNode(), TKeep::ELocal);
}

void ResourceRequireData::Destory(bool force) {
    DestroyLoader();
    if (const auto bundle = m_cAsset.As<Engine::AssetBundlePtr>()) bundle->Unload(force);
    m_cAsset = {};
}

bool ResourceRequireData::AddOwner(ResourceOwnerPtr owner) {
    m_lstOwners.push_back(std::move(owner));
    return true;
}

bool ResourceRequireData::RemoveOwner(const ResourceOwnerPtr& owner) {
    // Emptied even if the owner is not listed here, so a released owner no longer keeps the asset
    // alive.
    owner->m_asset = {};
    return std::erase(m_lstOwners, owner) > 0;
}

// A callback may release or request this very resource: the holders stay listed meanwhile, so the count stays true.
template <class Visit>
void ResourceRequireData::ForEachOwner(Visit visit) {
    const auto keptAlive = shared_from_this();
    // Walks a copy, since callbacks may change the list. A holder added meanwhile is not visited
    // in this round, and one removed meanwhile is skipped.
    for (const ResourceOwnerPtr& owner : std::vector(m_lstOwners)) {
        if (std::ranges::count(m_lstOwners, owner) > 0) Engine::Guarded([&] { visit(*owner); });
    }
}

void ResourceRequireData::LoaderCallBack(const std::string& /*path*/, const Engine::Asset& asset) {
    m_cAsset = asset;
    // Set before the holders are told, so that a callback which requests this resource again finds
    // it complete.
    m_bComplete = true;
    DestroyLoader();
    CompleteCallBack();
}

void ResourceRequireData::ErrorCallBack(const std::string& str) {
    ForEachOwner([&](const ResourceOwner& owner) {
        if (owner.m_delErrorCall) owner.m_delErrorCall(m_resName, str);
    });
}

void ResourceRequireData::CompleteCallBack() {
    // The lambda has its own copy of the asset, because a callback may lead to Destory, which
    // empties m_cAsset.
    ForEachOwner([asset = m_cAsset](ResourceOwner& owner) {
        // A callback that requests the same name starts a second round inside this one. Holders
        // served there are skipped here, and marking each before its callback keeps the inner
        // round from calling it again.
        if (owner.m_isComplete && owner.m_asset) return;
        owner.m_isComplete = true;
        owner.m_asset = asset;
        if (owner.m_delCallBack) owner.m_delCallBack(owner.m_resName, asset);
    });
}

void ResourceRequireData::DestroyLoader() {
    // The member is cleared first, so a repeated call finds no loader and returns.
    const Ref<LoadPackage> loader = std::exchange(m_cLoader, nullptr);
    if (!loader) return;
    loader->StopAllTasks();
    loader->GetNode().Destroy();
}

}  // namespace Obrim
