#pragma once

#include <functional>
#include <string>

#include "engine/resources/bundles/asset.h"

namespace Obrim {

// What a package holds: a text, bytes, a bundle, or for the other kinds a bundle whose main asset is the resource.
enum class ResourceType {
    None,
    Web_Prefab,
    Web_Texture,
    Web_AssetBundle,
    Web_Text_Str,
    Web_Text_Byte,
    Web_AudioClip,
    Web_MovieTexture,
};

enum class EncryptType { Normal, Encrypt };

using REQUEST_FINISH_CALLBACK = std::function<void(const std::string& path, const Engine::Asset& asset)>;
using REQUEST_ERROR_CALLBACK = std::function<void(const std::string& path, const std::string& error)>;
using DecryptBytesFunc = std::function<std::string(std::string datas)>;

}  // namespace Obrim
