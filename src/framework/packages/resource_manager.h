#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "framework/packages/cencrypt.h"
#include "framework/packages/resource_require_data.h"

namespace Obrim {

// Hands out resource packages by name. Each is loaded once, shared, and dropped with its last holder.
//
//     ResourceOwnerPtr owner = ResourceManager::AsyncRequestTexture("events/banner", OnLoaded, OnFailed);
//     ResourceManager::UnloadResourceOwner(owner, false);
class ResourceManager final : public Component {
    using enum ResourceType;
    using Path = const std::string&;
    using Finish = const REQUEST_FINISH_CALLBACK&;
    using Error = const REQUEST_ERROR_CALLBACK&;

public:
    static constexpr std::string_view RESOURCE_POST = ".res";

    static Ref<ResourceManager> Instance();
    // Drops every resource, and the manager.
    static void Destory();

    // None when a synchronous load fails, and for a scrambled package while there is no descrambler. An asynchronous
    // request that fails keeps its hold.
    static ResourceOwnerPtr RequestResouce(Path resName, ResourceType resType, EncryptType encrypt_type, bool isAsync,
                                           Finish finish = {}, Error error = {});
    static void UnloadResourceOwner(const ResourceOwnerPtr& owner, bool clearUnusedAssets);
    // Whoever holds it.
    static void UnloadResource(Path name);
    static void UnloadUnusedResources();
    static bool HasResource(Path name) { return Instance()->m_mapRes.contains(name); }

    // A built-in resource.
    static Engine::Asset LoadResource(Path filePath) { return Engine::LoadAsset(filePath); }

    // ---- Scrambled packages at once, without keeping a hold. Empty when it is missing or of another kind.

    static Engine::Asset RequestObject(Path path, ResourceType type);
    static SpritePtr RequestTexture(Path path) { return RequestObject(path, Web_Texture).As<SpritePtr>(); }
    static Engine::TemplatePtr RequestPrefab(Path path) {
        return RequestObject(path, Web_Prefab).As<Engine::TemplatePtr>();
    }
    static Engine::BytesPtr RequestTextStr(Path path) {
        return RequestObject(path, Web_Text_Str).As<Engine::BytesPtr>();
    }
    static Engine::BytesPtr RequestTextBytes(Path path) {
        return RequestObject(path, Web_Text_Byte).As<Engine::BytesPtr>();
    }
    static Engine::AudioClipPtr RequestAudioClip(Path path) {
        return RequestObject(path, Web_AudioClip).As<Engine::AudioClipPtr>();
    }

    // ---- The same with a hold; false when there is none.

    static bool RequestTexture(Path path, ResourceOwnerPtr& owner) { return Hold(path, Web_Texture, owner); }
    static bool RequestAssetBundle(Path path, ResourceOwnerPtr& owner) { return Hold(path, Web_AssetBundle, owner); }
    static bool RequestPrefab(Path path, ResourceOwnerPtr& owner) { return Hold(path, Web_Prefab, owner); }
    static bool RequestTextStr(Path path, ResourceOwnerPtr& owner) { return Hold(path, Web_Text_Str, owner); }
    static bool RequestTextBytes(Path path, ResourceOwnerPtr& owner) { return Hold(path, Web_Text_Byte, owner); }
    static bool RequestAudioClip(Path path, ResourceOwnerPtr& owner) { return Hold(path, Web_AudioClip, owner); }

    // ---- The same over the next frames.

    static ResourceOwnerPtr AsyncRequestTexture(Path path, Finish finish, Error error) {
        return HoldAsync(path, Web_Texture, finish, error);
    }
    static ResourceOwnerPtr AsyncRequestAssetBundle(Path path, Finish finish, Error error) {
        return HoldAsync(path, Web_AssetBundle, finish, error);
    }
    static ResourceOwnerPtr AsyncRequestPrefab(Path path, Finish finish, Error error) {
        return HoldAsync(path, Web_Prefab, finish, error);
    }
    static ResourceOwnerPtr AsyncRequestTextStr(Path path, Finish finish, Error error) {
        return HoldAsync(path, Web_Text_Str, finish, error);
    }
    static ResourceOwnerPtr AsyncRequestTextBytes(Path path, Finish finish, Error error) {
        return HoldAsync(path, Web_Text_Byte, finish, error);
    }
    static ResourceOwnerPtr AsyncRequestAudioClip(Path path, Finish finish, Error error) {
        return HoldAsync(path, Web_AudioClip, finish, error);
    }

    DecryptBytesFunc m_delDecryptFunc = CEncrypt::DecryptBytes;

private:
    static bool Hold(Path path, ResourceType type, ResourceOwnerPtr& owner);
    static ResourceOwnerPtr HoldAsync(Path path, ResourceType type, Finish finish, Error error);

    static inline Ref<ResourceManager> s_cInstance;

    std::map<std::string, std::shared_ptr<ResourceRequireData>> m_mapRes;
};

}  // namespace Obrim
