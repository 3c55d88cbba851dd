#pragma once

#include <string>

#include "ui/windows/services/config_manager_by_json.h"

namespace Windowing {

// Texts by id from the resource "LauguageJSONConfig". The game's own texts come from the Translator instead.
class LauguageMgr {
public:
    // The first call reads the resource, and throws JsonAnlysisException when it cannot.
    static const LauguageMgr& GetInstance();

    // Empty, after a log line, for an id without a text.
    std::string ShowText(const std::string& lauguageID) const;

private:
    LauguageMgr();

    ConfigManagerByJson::Settings mTexts;
};

}  // namespace Windowing
