#pragma once

#include <array>
#include <bitset>
#include <span>
#include <vector>

#include "engine/art/bitmap.h"
#include "engine/core/math.h"

namespace Engine {

// Which parts of a picture hold no pixel that lets anything through, in a coarse grid of cells. What is drawn of those
// parts without a tint that fades it replaces what lies beneath, so it needs no blending. Also which parts hold nothing
// at all: drawing those, in whatever way, changes nothing.
class OpaqueCells {
public:
    // A half-plane of the picture, in shares of it from its lower left: where dot(normal, share) + offset >= 0.
    struct Side {
        Vec2 normal;
        float offset;

        // Not negative within it.
        float At(Vec2 share) const { return glm::dot(normal, share) + offset; }
    };

    // Along which the sides of the ink lie, evenly around.
    static constexpr size_t KInkDirections = 16;

    // Of a picture with nothing opaque.
    OpaqueCells() = default;
    explicit OpaqueCells(const Bitmap& bitmap);

    // Whether every pixel that filtering reads for a part, given in shares of the picture from its lower left, is
    // opaque.
    bool IsOpaque(const Rect& part) const;
    // Whether every pixel that filtering reads for a part is wholly transparent and black.
    bool IsEmpty(const Rect& part) const;
    // The largest rectangle within a part, as shares too, for which IsOpaque or IsEmpty holds, as of the middle of a
    // round frame or of a ring; empty where there is none. Only for the thread that draws, since it remembers the
    // latest few that it found.
    Rect LargestOpaque(const Rect& part) const { return Largest(true, part); }
    Rect LargestEmpty(const Rect& part) const { return Largest(false, part); }
    // Sides of a polygon, of up to sixteen sides, that holds every pixel that is not wholly transparent and black, with
    // the rim that filtering reads; beyond any of them drawing changes nothing. Only those that cut off a part of the
    // picture, and none where together they would cut off little of it, as of most pictures that have no empty corners.
    std::span<const Side> InkSides() const { return std::span(mInkSides).first(mInkSideCount); }

    // Of a picture that leaves much empty within the polygon around its ink, as a ring or beams do: parts of the turn
    // around its middle, in turn counter-clockwise, each from the line from the middle where it begins to that where
    // the next one does, within the sides of a polygon that holds its ink there with the rim that filtering reads.
    // Where the ink lies in runs of angles with nothing between them, each part takes a run; else they are equal. The
    // parts fill the whole turn, so that drawing each within its sides changes the same pixels as drawing the whole
    // picture. None where they would leave out little more than InkSides does.
    struct InkPart;
    std::span<const InkPart> InkParts() const { return mInkParts; }
    // Runs of ink are found among so many equal angles around the middle: each part takes one or more with ink and half
    // of the empty ones on either side.
    static constexpr int KPartAngles = 48;
    static constexpr size_t KMostInkParts = KPartAngles / 2;
    struct InkPart {
        Vec2 from;  // Along the line where it begins, in shares of the picture.
        std::array<Side, KInkDirections> sides{};
        size_t count = 0;

        std::span<const Side> Sides() const { return std::span(sides).first(count); }
    };

private:
    static constexpr int KCellsPerSide = 16;
    // Cutting off less than this share of a picture is not worth the corners that it adds.
    static constexpr float KLeastShareCutOff = 0.08f;
    // Parts are looked for in pictures up to this many pixels.
    static constexpr int KLargestPartedArea = 512 * 512;
    // A part's ink is held by sides along this many directions, of which those that cut off most, while each cuts off
    // at least this share of the picture.
    static constexpr size_t KPartDirections = 64;
    static constexpr float KLeastShareCutOffAPart = 1.0f / 512;
    // Where the ink is not in runs of angles with nothing between them, as of a ring, the parts are this many equal
    // ones.
    static constexpr int KEqualParts = 8;
    // Drawing a picture in parts is worth the corners that they add where it leaves out this much more of it.
    static constexpr float KLeastShareLeftOutByParts = 0.1f;

    glm::ivec2 mPixels{0};
    glm::ivec2 mCellPixels{1};
    using Cells = std::bitset<KCellsPerSide * KCellsPerSide>;  // Row by row from the top.

    // A picture is drawn with the same parts frame after frame, but for a sliced one, not many.
    struct Found {
        Rect part;
        Rect largest;
        bool isOpaque = false;
        bool isKnown = false;
    };
    static constexpr size_t KFoundKept = 4;

    // Which cells of a picture are opaque, or empty, known once.
    enum class TCells { ENone, ESome, EAll };

    TCells Which(const Cells& cells) const;
    bool AreAllSet(const Cells& cells, TCells which, const Rect& part) const;
    Rect Largest(bool isOpaque, const Rect& part) const;
    Rect LargestSet(const Cells& cells, const Rect& part) const;
    void FindInkSides(const Bitmap& bitmap);
    void FindInkParts(const Bitmap& bitmap);

    Cells mCells;
    Cells mEmptyCells;
    TCells mOpaque = TCells::ENone;
    TCells mEmpty = TCells::ENone;
    std::array<Side, KInkDirections> mInkSides{};
    size_t mInkSideCount = 0;
    std::vector<InkPart> mInkParts;
    mutable std::array<Found, KFoundKept> mFound{};
    mutable size_t mNextFound = 0;
};

}  // namespace Engine
