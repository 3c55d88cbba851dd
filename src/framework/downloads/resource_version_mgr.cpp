#include "framework/downloads/resource_version_mgr.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <sstream>

#include "framework/files/file_loader.h"
#include "framework/files/resource_path.h"
#include "framework/scenes/service_node.h"
#include "framework/util/client_version.h"

namespace Obrim {
namespace {

using Engine::WebRequest;
using Engine::ResourceFiles::IsSafeName;

constexpr const char* KPlatformFolder = "linux/";

std::string AsFolder(const std::string& path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

}  // namespace

Ref<ResourceVersionMgr> ResourceVersionMgr::Instance() {
    if (!s_cInstance) s_cInstance = CreateService<ResourceVersionMgr>("_ResourceVersionMgr");
    return s_cInstance;
}

void ResourceVersionMgr::Init(const std::string& serverUrl) {
    spdlog::info("serverUrl: {}", serverUrl);
    const bool hasScheme = serverUrl.starts_with("http://") || serverUrl.starts_with("https://");
    m_serverAssetsPath = AsFolder(hasScheme ? serverUrl : "http://" + serverUrl);
    m_serverAssetsPlatformPath = *m_serverAssetsPath + KPlatformFolder;
    m_serverTempPath = *m_serverAssetsPath;
    spdlog::info("m_serverAssetsPlatformPath {}", *m_serverAssetsPlatformPath);
    spdlog::info("m_serverTempPath {}", *m_serverTempPath);

    m_localAssetsPath = fmt::format("{}/{}/", ResourcePath::ReadWritePath(), ClientVersion::Joined('_'));
    m_localAssetsPlatformPath = *m_localAssetsPath + KPlatformFolder;
    m_localTempPath = *m_localAssetsPath;
    m_localVersionPath = *m_localAssetsPath + VERSION_FILE;
    FileLoader::CreateDirectory(m_localTempPath);

    m_localResVersion->clear();
    m_serverResVersion->clear();
    m_needDownFiles->clear();
    if (!FileLoader::IsExist(m_localVersionPath)) return;
    ParseVersionFile(FileLoader::ReadAllText(m_localVersionPath).value_or(""), m_localResVersion);
}

void ResourceVersionMgr::Fini() {
    StopAllTasks();
    GetNode().DestroyAtOnce();
}

void ResourceVersionMgr::UpdateStaticData(HandleResDownload handle) {
    StartTask(DownLoad(*m_serverAssetsPath + VERSION_FILE, [this, handle](const WebRequest& request) {
        if (!request.IsDone()) return;
        if (!request.Error().empty()) {
            spdlog::warn(request.Error());
            return handle(VERSION_FILE, request.Progress(), false, true);
        }
        ParseVersionFile(request.Bytes(), m_serverResVersion);
        CompareVersion();
        if (IsNeedUpdate(STATIC_DATA_FILE)) return DownLoadStaticData(handle);
        handle(VERSION_FILE, request.Progress(), true, false);
    }));
}

void ResourceVersionMgr::DownLoadStaticData(HandleResDownload handle) {
    const std::string file = STATIC_DATA_FILE + RES_SUFFIX;
    StartTask(DownLoad(*m_serverAssetsPath + file, [file, handle](const WebRequest& request) {
        if (!request.IsDone()) return;
        const bool isStored = Store(STATIC_DATA_FILE, *m_localAssetsPath + file, request);
        handle(STATIC_DATA_FILE, request.Progress(), isStored, !isStored);
    }));
}

void ResourceVersionMgr::UpdateResFile(Names resNames, bool platformRequire, std::string relativeFolder,
                                       HandleResListDownload handle) {
    UpdateResFileList(std::move(resNames), 0, platformRequire, std::move(relativeFolder), std::move(handle));
}

void ResourceVersionMgr::UpdateResFileList(Names resNames, int complatedCount, bool platformRequire,
                                           std::string relativeFolder, HandleResListDownload handle) {
    while (complatedCount < std::ssize(resNames) && !IsNeedUpdate(resNames.at(complatedCount))) {
        spdlog::info("res not need update:{}", resNames[complatedCount]);
        ++complatedCount;
    }
    if (complatedCount >= std::ssize(resNames)) return handle(resNames, complatedCount, 1, true, false);

    const auto onFile = [=, this](const std::string& /*resName*/, float progress, bool isDone, bool isError) {
        handle(resNames, complatedCount, progress, false, isError);
        if (!isDone || !IsAlive()) return;
        UpdateResFileList(resNames, complatedCount + 1, platformRequire, relativeFolder, handle);
    };
    UpdateResFile(resNames[complatedCount], platformRequire, relativeFolder, onFile);
}

bool ResourceVersionMgr::UpdateResFile(const std::string& resName, bool platformRequire, std::string relativeFolder,
                                       HandleResDownload handle) {
    if (!IsNeedUpdate(resName)) return false;
    const std::string relative = AsFolder(relativeFolder) + resName + RES_SUFFIX;
    const std::string server = *(platformRequire ? m_serverAssetsPlatformPath : m_serverTempPath) + relative;
    const std::string local = *(platformRequire ? m_localAssetsPlatformPath : m_localTempPath) + relative;
    spdlog::info("{}platformRequire serverPath{}", platformRequire ? "" : "!", server);
    UpdateResFile(resName, server, local, std::move(handle));
    return true;
}

void ResourceVersionMgr::UpdateResFile(const std::string& resName, const std::string& serverPath,
                                       const std::string& localPath, HandleResDownload handle) {
    // Names come from the server's list.
    if (!IsSafeName(resName)) {
        spdlog::warn("{} || Error: the name leads out of the folder", resName);
        return handle(resName, 0, false, true);
    }
    StartTask(DownLoad(Engine::EscapeUri(serverPath), [resName, localPath, handle](const WebRequest& request) {
        if (!request.IsDone()) return handle(resName, request.Progress(), false, false);
        if (!request.Error().empty()) spdlog::warn("{} || Error: {}", resName, request.Error());
        const bool isStored = Store(resName, localPath, request);
        if (isStored) spdlog::info("local path: {}", localPath);
        handle(resName, request.Progress(), isStored, !isStored);
    }));
}

void ResourceVersionMgr::ParseVersionFile(std::string_view content, Versions& dict) {
    std::istringstream lines{std::string(content)};
    for (std::string line; std::getline(lines, line);) {
        if (std::ranges::count(line, ',') != 1) continue;
        const size_t comma = line.find(',');
        dict[line.substr(0, comma)] = line.substr(comma + 1);
    }
}

std::string ResourceVersionMgr::URLAntiWWWCache(const std::string& url) {
    constexpr int KLowest = 1'000'000;
    constexpr int KBeyondHighest = 8'000'000;
    const int first = Random::Range(KLowest, KBeyondHighest);
    return fmt::format("{}?p={}{}", url, first, Random::Range(KLowest, KBeyondHighest));
}

std::string ResourceVersionMgr::MakeSureResNamePathExist(const std::string& parentPath, const std::string& resName) {
    if (!IsSafeName(resName)) return {};
    const size_t slash = resName.rfind('/');
    if (slash == std::string::npos) return parentPath;
    std::string folder = parentPath + '/' + resName.substr(0, slash);
    FileLoader::CreateDirectory(folder);
    return folder;
}

Task ResourceVersionMgr::DownLoad(std::string url, HandleFileDownload finishFun) {
    url = URLAntiWWWCache(url);
    WebRequest request(url);
    spdlog::info("url: {}", url);
    while (!request.IsDone()) {
        finishFun(request);
        co_await NextFrame();
        request.Poll();
    }
    co_await NextFrame();
    finishFun(request);
}

void ResourceVersionMgr::CompareVersion() {
    for (const auto& [name, version] : *m_serverResVersion) {
        const auto local = m_localResVersion->find(name);
        if (local == m_localResVersion->end() || local->second != version) m_needDownFiles->insert(name);
    }
}

bool ResourceVersionMgr::Store(const std::string& resName, const std::string& localPath, const WebRequest& request) {
    if (!request.Error().empty() || !FileLoader::WriteAllBytes(localPath, request.Bytes())) return false;
    UpdateLocalVersion(resName);
    return true;
}

void ResourceVersionMgr::UpdateLocalVersion(const std::string& updatedResName) {
    const auto server = m_serverResVersion->find(updatedResName);
    if (server == m_serverResVersion->end()) return;
    (*m_localResVersion)[updatedResName] = server->second;
    m_needDownFiles->erase(updatedResName);

    std::string list;
    for (const auto& [name, version] : *m_localResVersion) list += fmt::format("{},{}\n", name, version);
    // A list that cannot be written costs only another download at the next start.
    std::ignore = FileLoader::WriteAllText(m_localVersionPath, list);
}

}  // namespace Obrim
