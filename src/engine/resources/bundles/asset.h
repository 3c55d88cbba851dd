#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/art/sprite.h"
#include "engine/templates/template.h"

namespace Engine {

class AssetBundle;

// A sound, as the bytes of its WAV file.
struct AudioClip {
    std::string name;
    std::string wave;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
// Raw bytes, or text in UTF-8.
using BytesPtr = std::shared_ptr<const std::string>;
using AssetBundlePtr = std::shared_ptr<AssetBundle>;

// A loaded resource of any kind, or none. It lives for as long as anybody holds it.
class Asset {
public:
    Asset() = default;
    template <class Content>
    Asset(std::shared_ptr<Content> content) {
        if (content) mContent = std::move(content);
    }

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(mContent); }

    // Empty for an asset of another kind.
    template <class Pointer>
    Pointer As() const {
        const Pointer* content = std::get_if<Pointer>(&mContent);
        return content ? *content : nullptr;
    }

private:
    std::variant<std::monostate, TemplatePtr, SpritePtr, AudioClipPtr, BytesPtr, AssetBundlePtr> mContent;
};

// The file "sounds/" + path + ".wav" of the built-in resources.
AudioClipPtr LoadAudioClip(std::string_view path);
// The file "texts/" + path + ".txt" or ".json".
BytesPtr LoadText(std::string_view path);
// The built-in layout, sprite, sound or text of this path, looked for in that order.
Asset LoadAsset(std::string_view path);

}  // namespace Engine
