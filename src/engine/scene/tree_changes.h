#pragma once

#include <cstdint>

namespace Engine {

// Counts the changes to the scene tree, so that what is worked out from it, such as the order of drawing, can be kept
// until the next change. Each count only ever grows, in every world.
class TreeChanges {
public:
    // Which graphics are drawn and in which order: nodes made, switched, moved to another parent, among their siblings
    // or to another layer; components shown or hidden; worlds made or ended.
    static uint64_t Structure() { return sStructure; }
    // Where they are seen: transforms and rectangles, the groups' opacity and taps, cameras, stage orders and the
    // screen.
    static uint64_t Placement() { return sPlacement; }

    static void NoteStructure() { ++sStructure; }
    static void NotePlacement() { ++sPlacement; }

private:
    static inline uint64_t sStructure = 0;
    static inline uint64_t sPlacement = 0;
};

}  // namespace Engine
