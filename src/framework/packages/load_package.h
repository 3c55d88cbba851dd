#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/platform/web/web_request.h"
#include "framework/packages/resource_type.h"

// One load of the package NAME.res: from the private folder, or else from the one that came with the game. Without a
// package it gives the built-in resource of that name.
class LoadPackage final : public Component {
public:
    using FinishAction = Obrim::REQUEST_FINISH_CALLBACK;
    using ErrorAction = std::function<void(const std::string& message, LoadPackage& loader)>;

    // An asynchronous load gives its loader, whose node the caller destroys. Any other has ended when this returns.
    static Ref<LoadPackage> StartWWW(std::string path, FinishAction finish, ErrorAction error,
                                     Obrim::ResourceType resType, Obrim::EncryptType encryptType,
                                     Obrim::DecryptBytesFunc decrypt, bool isAsync);

    void Init(std::string path, FinishAction finish, ErrorAction error, Obrim::ResourceType resType,
              Obrim::EncryptType encryptType, Obrim::DecryptBytesFunc decrypt);
    void SyncLoad();
    Task Load();
    void Destory() { m_cWww.reset(); }

    bool Complete() const { return m_isComplete; }
    float Progess() const { return m_progess; }

    // None for bytes that are no whole bundle.
    Engine::AssetBundlePtr CreateAssetBundleFromMemory(std::string bytes) const;
    // There is no editor to load from.
    static Engine::Asset LoadAssetInEditor() { return {}; }

private:
    std::string Descrambled(std::string bytes) const;
    Engine::Asset Unpack(std::string bytes) const;
    void DeliverPackage(std::string bytes);
    void DeliverBuiltIn();
    void Deliver(const Engine::Asset& asset);
    void Fail(const std::string& message);

    std::string m_strPath;
    bool m_isComplete = false;
    float m_progess = 0;
    std::shared_ptr<Engine::WebRequest> m_cWww;
    FinishAction m_cCallBack;
    ErrorAction m_cErrorCallBack;
    Obrim::DecryptBytesFunc m_delDecryptFunc;
    Obrim::EncryptType m_encryptType = Obrim::EncryptType::Normal;
    Obrim::ResourceType m_resType = Obrim::ResourceType::None;
};
