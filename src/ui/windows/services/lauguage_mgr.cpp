/*
 * Builds the table of texts at first use and answers lookups from it.
 */
#include "ui/windows/services/lauguage_mgr.h"

#include <spdlog/spdlog.h>

#include <optional>

namespace Windowing {
namespace {

Engine::PerRun<std::optional<LauguageMgr>> sLauguageMgr;

}  // namespace

const LauguageMgr& LauguageMgr::GetInstance() {
    // If the constructor throws, nothing is stored and the next call reads the resource again.
    if (!*sLauguageMgr) sLauguageMgr = LauguageMgr();
    return **sLauguageMgr;
}

// The settings are copied, since AppSetting refers to a shared map that the next
// ConfigManagerByJson overwrites.
LauguageMgr::LauguageMgr() : mTexts(ConfigManagerByJson("LauguageJSONConfig").AppSetting()) {}

std::string LauguageMgr::ShowText(const std::string& lauguageID) const {
    if (const auto found = mTexts.find(lauguageID); found != mTexts.end()) return found->second;
    spdlog::info("LauguageMgr/ShowText()/ Query is Null!  Parameter lauguageID: {}", lauguageID);
    return {};
}

}  // namespace Windowing
