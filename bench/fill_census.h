#pragma once

#include <SDL_render.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/renderer/draw_list.h"

namespace Bench {

// Where the pixels that a frame blends go. Each pixel that a blended polygon draws is told apart by the alpha of the
// texel that it shows and by its tint, and by whether an opaque pixel of a later polygon hides it, and all are summed
// up by what drew them. It shows where blending is needed and where it is waste; it measures nothing against a limit.
class FillCensus {
public:
    // Of what drew some blended polygons: its kind of graphic and its art.
    struct Row {
        std::string kind;
        std::string art;
        std::string node;  // The name of the node that drew most of them.
        int polygons = 0;
        // In window pixels. Of all that is blended, the texels of alpha 255 under a tint that does not fade them, of
        // alpha 255 under one that does, of alpha 1 to 254, and of alpha 0; and what is added as light.
        double blended = 0;
        double opaque = 0;
        double opaqueGiven = 0;  // Of those, in polygons given as opaque but blended.
        double faded = 0;
        double partial = 0;
        double empty = 0;
        double added = 0;
        // Of all that is blended, what an opaque pixel drawn later hides.
        double hidden = 0;
    };

    // Of the frame in the draw list, whose notes must have been kept. Reads the texture pages back.
    static FillCensus Take(SDL_Renderer* renderer, const Engine::DrawList& drawList, glm::ivec2 windowSize);

    const std::vector<Row>& Rows() const { return mRows; }
    // All rows summed up.
    Row Total() const;
    // One line a row, the largest first, in screens of that many pixels.
    std::string Table(double screenPixels, size_t mostRows) const;

    // Of blended pixels that an opaque pixel drawn later hides.
    struct Hiding {
        std::string hidden;
        std::string hider;
        double pixels;
    };

private:
    std::vector<Row> mRows;
    std::vector<Hiding> mHidings;  // The most first.
};

// Prints the census of the frame of an endless battle cascade that blends the most. Gives the exit code.
int PrintCascadeFillCensus();
inline constexpr std::string_view KFillCensusOption = "--fill-census";

}  // namespace Bench
