#pragma once

#include <filesystem>

#include "engine/art/drawing.h"
#include "engine/art/model.h"

namespace Engine {

// Reads a model file with its rig and its parts. Throws an EngineError that names the broken file.
Model ReadModel(const std::filesystem::path& path);

// A pose as one drawing, cropped to a rectangle of model space.
Drawing DrawPose(const Pose& pose, const Rect& crop);

}  // namespace Engine
