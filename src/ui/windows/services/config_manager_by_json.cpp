/*
 * Reads a text resource, parses it into pairs of key and value, and puts them into a map that all
 * instances share. Parsing yields a complete result or none, and the map changes only on a
 * complete one.
 */
#include "ui/windows/services/config_manager_by_json.h"

#include <google/protobuf/struct.pb.h>
#include <google/protobuf/util/json_util.h>

#include <optional>

#include "engine/resources/bundles/asset.h"

namespace Windowing {
namespace {

using JsonValue = google::protobuf::Value;

// An empty value where there is no such member, or no object.
const JsonValue& MemberOf(const JsonValue& object, const std::string& name) {
    // For a value that is no object, struct_value gives the default empty one, so callers can look
    // up members without checking the kind first.
    const auto& members = object.struct_value().fields();
    const auto found = members.find(name);
    return found == members.end() ? JsonValue::default_instance() : found->second;
}

std::optional<KeyValuesInfo> ParseKeyValues(const std::string& json) {
    JsonValue root;
    if (!google::protobuf::util::JsonStringToMessage(json, &root).ok()) return std::nullopt;
    const JsonValue& list = MemberOf(root, "ConfigInfo");
    if (!list.has_list_value()) return std::nullopt;

    KeyValuesInfo info;
    for (const JsonValue& entry : list.list_value().values()) {
        const JsonValue& key = MemberOf(entry, "Key");
        const JsonValue& value = MemberOf(entry, "Value");
        // One bad entry rejects the whole list: a Value of 5 without quotes fails, while a list
        // with no entries is accepted.
        if (!key.has_string_value() || !value.has_string_value()) return std::nullopt;
        info.ConfigInfo.push_back({key.string_value(), value.string_value()});
    }
    return info;
}

}  // namespace

ConfigManagerByJson::ConfigManagerByJson(std::string_view jsonPath) {
    const Engine::BytesPtr text = Engine::LoadText(jsonPath);
    const std::optional<KeyValuesInfo> info = text ? ParseKeyValues(*text) : std::nullopt;
    if (!info) {
        throw JsonAnlysisException("/InitAndAnalysisJson()/Json Analysis Exception ! Parameter jsonPath=" +
                                   std::string(jsonPath));
    }
    // Cleared only after a good parse, so a throw leaves the earlier settings in place. A key
    // given twice keeps its last value.
    sAppSetting->clear();
    for (const KeyValuesNode& node : info->ConfigInfo) (*sAppSetting)[node.Key] = node.Value;
}

}  // namespace Windowing
