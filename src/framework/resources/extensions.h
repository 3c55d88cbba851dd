#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/engine.h"

// Small services on nodes.
namespace Extensions {

template <class T>
Ref<T> MakeSureExistComponent(Node& node) {
    return node.GetOrAdd<T>();
}

// The component goes a moment later.
template <class T>
void MakeSureUnExistComponent(Node& node) {
    constexpr float KDelay = 0.3f;
    if (const Ref<T> component = node.Get<T>()) component->DestroyComponent(KDelay);
}

// The node itself is not looked at.
template <class T>
Ref<T> GetFirstComponentInAllParent(const Node& node) {
    return node.Parent() ? node.Parent()->GetInParents<T>() : nullptr;
}

// Hides by a shift far to the left, so the node stays active and its components go on running.
void SetVisible(Node& node, bool visible);
bool GetVisible(const Node& node);

// The file among this version's downloads, or else among the files that came with the game.
std::optional<std::filesystem::path> GetFullPathForFile(std::string_view fileName);

}  // namespace Extensions
