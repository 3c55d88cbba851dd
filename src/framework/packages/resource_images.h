#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace Obrim {

// The sprites in and below the folder "Images", by their bare names. Of two with one name, the first by path counts.
class ResourceImages final : public Component {
public:
    static Ref<ResourceImages> instance();
    static void LoadImages();

    SpritePtr GetSprite(std::string_view spriteName) const;

private:
    static inline Ref<ResourceImages> mInstance;
    static inline PerRun<std::map<std::string, SpritePtr, std::less<>>> mImageDic;
};

}  // namespace Obrim
