#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/per_run.h"

namespace Windowing {

class JsonAnlysisException : public Engine::EngineError {
public:
    using EngineError::EngineError;
};

struct KeyValuesNode {
    std::string Key;
    std::string Value;
};

struct KeyValuesInfo {
    std::vector<KeyValuesNode> ConfigInfo;
};

// Reads the settings of a text resource: {"ConfigInfo": [{"Key": "a", "Value": "b"}]}.
class ConfigManagerByJson {
public:
    using Settings = std::map<std::string, std::string>;

    // Throws JsonAnlysisException when the resource is missing or is not of that form.
    explicit ConfigManagerByJson(std::string_view jsonPath);

    // Those of the file that was read last, by any instance.
    const Settings& AppSetting() const { return *sAppSetting; }

private:
    static inline Engine::PerRun<Settings> sAppSetting;
};

}  // namespace Windowing
