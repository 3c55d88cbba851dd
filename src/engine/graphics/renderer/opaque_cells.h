#pragma once

#include <bitset>

#include "engine/art/bitmap.h"
#include "engine/core/math.h"

namespace Engine {

// Which parts of a picture hold no pixel that lets anything through, in a coarse grid of cells. What is drawn of those
// parts without a tint that fades it replaces what lies beneath, so it needs no blending. Also which parts hold nothing
// at all: drawing those, in whatever way, changes nothing.
class OpaqueCells {
public:
    // Of a picture with nothing opaque.
    OpaqueCells() = default;
    explicit OpaqueCells(const Bitmap& bitmap);

    // Whether every pixel that filtering reads for a part, given in shares of the picture from its lower left, is
    // opaque.
    bool IsOpaque(const Rect& part) const;
    // Whether every pixel that filtering reads for a part is wholly transparent and black.
    bool IsEmpty(const Rect& part) const;

private:
    static constexpr int KCellsPerSide = 16;

    glm::ivec2 mPixels{0};
    glm::ivec2 mCellPixels{1};
    using Cells = std::bitset<KCellsPerSide * KCellsPerSide>;  // Row by row from the top.

    bool AreAllSet(const Cells& cells, const Rect& part) const;

    Cells mCells;
    Cells mEmptyCells;
};

}  // namespace Engine
