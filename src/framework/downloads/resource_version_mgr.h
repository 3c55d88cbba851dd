#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/web/web_request.h"

namespace Obrim {

// Keeps resource files up to date against an HTTP server. Both sides have a list of "name,version" lines, and a file
// whose versions differ is fetched into this client version's folder. Call Init, then UpdateStaticData, then
// UpdateResFile for the files that are wanted. The downloads end with the manager; its paths and lists stay.
class ResourceVersionMgr final : public Component {
public:
    using Names = std::vector<std::string>;
    using Versions = std::map<std::string, std::string>;

    // After a failure isError is set and isDone is not.
    using HandleResDownload =
        std::function<void(const std::string& resName, float progress, bool isDone, bool isError)>;
    using HandleResListDownload = std::function<void(const Names& downloadList, int complatedCount,
                                                     float currentFileProgress, bool isDone, bool isError)>;
    using HandleFileDownload = std::function<void(const Engine::WebRequest& request)>;

    static inline const std::string VERSION_FILE = "ver.txt";
    static inline const std::string STATIC_DATA_FILE = "static_data";
    static inline const std::string RES_SUFFIX;
    // An address for callers that have none of their own.
    static inline PerRun<std::string> SERVER_RES_URL{"http://127.0.0.1:8080/"};

    static Ref<ResourceVersionMgr> Instance();
    static std::string TempPersistentPath() { return m_localTempPath; }

    // Sets the paths and reads the local list.
    void Init(const std::string& serverUrl);
    void Fini();

    // Fetches the server's list, and the static data when that has changed. The handle is called once.
    void UpdateStaticData(HandleResDownload handle);

    // Fetches those that need it, one after the other, and stops at the first failure.
    void UpdateResFile(Names resNames, bool platformRequire, std::string relativeFolder, HandleResListDownload handle);
    void UpdateResFileList(Names resNames, int complatedCount, bool platformRequire, std::string relativeFolder,
                           HandleResListDownload handle);
    // False when the file needs no update. A name that would leave the folder fails at once.
    bool UpdateResFile(const std::string& resName, bool platformRequire, std::string relativeFolder,
                       HandleResDownload handle);
    void UpdateResFile(const std::string& resName, const std::string& serverPath, const std::string& localPath,
                       HandleResDownload handle);

    bool IsNeedUpdate(const std::string& resName) const { return m_needDownFiles->contains(resName); }
    Names GetNeedDownLoadFiles() const { return {m_needDownFiles->begin(), m_needDownFiles->end()}; }

    // Fields are taken as they stand, a carriage return too. A line without exactly one comma is ignored.
    static void ParseVersionFile(std::string_view content, Versions& dict);
    static std::string URLAntiWWWCache(const std::string& url);
    // Makes the folder that the file is to lie in, and gives it; empty for a name that would leave the parent.
    static std::string MakeSureResNamePathExist(const std::string& parentPath, const std::string& resName);

private:
    // finishFun sees the request in every frame while it runs, and once when it is done.
    static Task DownLoad(std::string url, HandleFileDownload finishFun);
    void DownLoadStaticData(HandleResDownload handle);
    static void CompareVersion();
    static bool Store(const std::string& resName, const std::string& localPath, const Engine::WebRequest& request);
    static void UpdateLocalVersion(const std::string& updatedResName);

    static inline Ref<ResourceVersionMgr> s_cInstance;

    // Folders end with "/".
    static inline PerRun<std::string> m_serverAssetsPath;
    static inline PerRun<std::string> m_serverAssetsPlatformPath;
    static inline PerRun<std::string> m_serverTempPath;
    static inline PerRun<std::string> m_localAssetsPath;
    static inline PerRun<std::string> m_localAssetsPlatformPath;
    static inline PerRun<std::string> m_localTempPath;
    static inline PerRun<std::string> m_localVersionPath;

    static inline PerRun<Versions> m_localResVersion;
    static inline PerRun<Versions> m_serverResVersion;
    static inline PerRun<std::set<std::string>> m_needDownFiles;
};

}  // namespace Obrim
