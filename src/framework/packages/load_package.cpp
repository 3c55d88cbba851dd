/*
 * Loads one package file and hands the result to a callback. StartWWW puts a loader on a new node,
 * and the bytes come either from a file read at once or from a web request polled once a frame.
 * Both ways go on to DeliverPackage, which unpacks the bytes, or to DeliverBuiltIn when the file
 * could not be read. The outcome is then Deliver or Fail, and only Deliver marks the load as
 * complete.
 */
#include "framework/packages/load_package.h"

#include <spdlog/spdlog.h>

#include "engine/resources/bundles/asset_bundle.h"
#include "framework/files/file_loader.h"
#include "framework/files/resource_path.h"
#include "framework/packages/resource_manager.h"

namespace {

// To be joined to a folder.
std::string PackageFile(const std::string& name) {
    // The name events/banner gives /events/banner.res.
    return fmt::format("/{}{}", name, Obrim::ResourceManager::RESOURCE_POST);
}

bool IsPrivate(const std::string& file) {
    return FileLoader::IsExist(Obrim::ResourcePath::ReadWritePath() + file);
}

}  // namespace

Ref<LoadPackage> LoadPackage::StartWWW(std::string path, FinishAction finish, ErrorAction error,
                                       Obrim::ResourceType resType, Obrim::EncryptType encryptType,
                                       Obrim::DecryptBytesFunc decrypt, bool isAsync) {
    const Ref<LoadPackage> loader = Node::Create("WWWLoad")->Add<LoadPackage>();
    loader->Init(std::move(path), std::move(finish), std::move(error), resType, encryptType, std::move(decrypt));
    if (isAsync) {
        loader->StartTask(loader->Load());
        return loader;
    }
    constexpr float KLingerTime = 0.3f;
    // Arranged before the load, so the node still goes away if SyncLoad throws.
    loader->GetNode().Destroy(KLingerTime);
    loader->SyncLoad();
    return nullptr;
}

// Has to run before SyncLoad or Load, which read these fields.
void LoadPackage::Init(std::string path, FinishAction finish, ErrorAction error, Obrim::ResourceType resType,
                       Obrim::EncryptType encryptType, Obrim::DecryptBytesFunc decrypt) {
    m_strPath = std::move(path);
    m_cCallBack = std::move(finish);
    m_cErrorCallBack = std::move(error);
    m_resType = resType;
    m_encryptType = encryptType;
    m_delDecryptFunc = std::move(decrypt);
}

void LoadPackage::SyncLoad() {
    using namespace Obrim::ResourcePath;
    m_progess = 0;
    m_isComplete = false;
    const std::string file = PackageFile(m_strPath);
    auto bytes = FileLoader::ReadAllBytes((IsPrivate(file) ? ReadWritePath() : ReadOnlyPath()) + file);
    // Only a failed read falls back to the built-in resource. Bytes that were read but cannot be
    // unpacked end in Fail.
    bytes ? DeliverPackage(std::move(*bytes)) : DeliverBuiltIn();
}

Task LoadPackage::Load() {
    using namespace Obrim::ResourcePath;
    const std::string file = PackageFile(m_strPath);
    const std::string url = Engine::EscapeUri((IsPrivate(file) ? ReadWriteWWWPath() : ReadOnlyWWWPath()) + file);
    // The local pointer keeps the request alive for this task even when Destory resets the member.
    const auto request = std::make_shared<Engine::WebRequest>(url);
    m_cWww = request;
    while (!request->IsDone()) {
        m_progess = request->Progress();
        co_await NextFrame();
        request->Poll();
    }

    if (request->Error().empty()) {
        DeliverPackage(request->Bytes());
    } else {
        co_await NextFrame();
        DeliverBuiltIn();
        // Fail has then logged that nothing was found, and this adds the request's own reason.
        // When the built-in resource was found, the failed request is not worth a warning.
        if (!m_isComplete) spdlog::warn(request->Error());
    }
    Destory();
}

Engine::AssetBundlePtr LoadPackage::CreateAssetBundleFromMemory(std::string bytes) const {
    return Engine::AssetBundle::FromBytes(Descrambled(std::move(bytes)));
}

std::string LoadPackage::Descrambled(std::string bytes) const {
    const bool isScrambled = m_encryptType == Obrim::EncryptType::Encrypt && m_delDecryptFunc;
    // Encrypt without a function leaves the bytes as they are, just like Normal.
    return isScrambled ? m_delDecryptFunc(std::move(bytes)) : bytes;
}

Engine::Asset LoadPackage::Unpack(std::string bytes) const {
    using enum Obrim::ResourceType;
    if (m_resType == Web_Text_Str || m_resType == Web_Text_Byte) {
        return std::make_shared<const std::string>(Descrambled(std::move(bytes)));
    }
    const Engine::AssetBundlePtr bundle = CreateAssetBundleFromMemory(std::move(bytes));
    // A null bundle must be caught before MainAsset is called on it. It goes back as an empty
    // asset, which DeliverPackage reports as a broken file.
    return !bundle || m_resType == Web_AssetBundle ? Engine::Asset(bundle) : bundle->MainAsset();
}

void LoadPackage::DeliverPackage(std::string bytes) {
    // Kind None drops the bytes and still counts as complete, but the finish callback is not
    // called, because the asset is empty.
    if (m_resType == Obrim::ResourceType::None) return Deliver({});
    const Engine::Asset asset = Unpack(std::move(bytes));
    asset ? Deliver(asset) : Fail("Broken File:" + m_strPath);
}

void LoadPackage::DeliverBuiltIn() {
    const Engine::Asset asset = Engine::LoadAsset(m_strPath);
    asset ? Deliver(asset) : Fail("Not Found File:" + m_strPath);
}

void LoadPackage::Deliver(const Engine::Asset& asset) {
    // Set before the callback, so that one which asks Complete sees the load as done.
    m_isComplete = true;
    m_progess = 1;
    if (asset && m_cCallBack) m_cCallBack(m_strPath, asset);
}

// Leaves m_isComplete alone, so Complete stays false on a loader whose load failed.
void LoadPackage::Fail(const std::string& message) {
    spdlog::error(message);
    if (m_cErrorCallBack) m_cErrorCallBack(message, *this);
}
