#pragma once

namespace Engine {

// From now on everything logged through spdlog goes to "quellstar.log" in the private folder, and only errors to the
// console unless `isVerbose`. Call it once at the start of a program, after the private folder is chosen.
void StartLog(bool isVerbose = false);

}  // namespace Engine
