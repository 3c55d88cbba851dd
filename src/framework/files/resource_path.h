#pragma once

#include <string>

#include "engine/platform/storage.h"
#include "engine/resources/resource_files.h"

// The game's two folders: its private one, and the one that came with it.
namespace Obrim::ResourcePath {

inline std::string ReadWritePath() {
    return std::filesystem::absolute(Engine::PrivateFolder());
}

inline std::string ReadOnlyPath() {
    return Engine::ResourceFiles::Root();
}

// The same as locations for a web request.
inline std::string ReadWriteWWWPath() {
    return "file://" + ReadWritePath();
}

inline std::string ReadOnlyWWWPath() {
    return ReadOnlyPath();
}

inline std::string EditorAssetsPath() {
    return "Assets";
}

}  // namespace Obrim::ResourcePath
