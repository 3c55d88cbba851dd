/*
 * Sorts the blended pixels of a drawn frame by what they show and by what later hides them.
 * FillCensus::Take walks the draw list's notes from the last polygon to the first, rasterises each
 * one again on the processor and looks its texels up in pages read back from the renderer. The
 * counts are grouped by kind of graphic and art, and Table prints them in screens.
 * PrintCascadeFillCensus plays a cascade with notes kept and prints the census of the frame that
 * blends the most.
 */
#include "fill_census.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <typeinfo>
#include <unordered_map>

#include "endless_cascade.h"
#include "engine/core/type_name.h"
#include "engine/graphics/graphic.h"

namespace Bench {
namespace {

using Engine::DrawList;

// The alphas of a texture's pixels, row by row from the top, read back through a target texture.
class PageAlphas {
public:
    PageAlphas(SDL_Renderer* renderer, SDL_Texture* texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &mSize.x, &mSize.y);
        // SDL reads pixels back from a render target and not from a plain texture, so the page is
        // first copied into one.
        SDL_Texture* target =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, mSize.x, mSize.y);
        if (!target) throw std::runtime_error(std::string("cannot make a target texture: ") + SDL_GetError());
        // The page and the renderer belong to the game, so the target and both modes are
        // remembered here and put back after the reading.
        SDL_Texture* before = SDL_GetRenderTarget(renderer);
        SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(texture, &blendMode);
        SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(texture, &scaleMode);

        SDL_SetRenderTarget(renderer, target);
        // Without blending the copy replaces whatever the new target holds, alpha included. At
        // equal size and with nearest scaling each texel arrives unmixed.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        std::vector<uint32_t> pixels(static_cast<size_t>(mSize.x) * mSize.y);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), mSize.x * 4);
        SDL_SetTextureBlendMode(texture, blendMode);
        SDL_SetTextureScaleMode(texture, scaleMode);
        SDL_SetRenderTarget(renderer, before);
        SDL_DestroyTexture(target);

        mAlphas.resize(pixels.size());
        // RGBA32 lays the bytes out in that order whatever the machine's byte order.
        for (size_t index = 0; index < pixels.size(); ++index) {
            mAlphas[index] = reinterpret_cast<const uint8_t*>(&pixels[index])[3];
        }
    }

    uint8_t At(float u, float v) const {
        // Coordinates run from 0 to 1. In a page 256 wide, u = 0.5 gives column 128, and u = 1
        // gives 256, which the clamp brings back to the last column, 255.
        const int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(mSize.x))), 0, mSize.x - 1);
        const int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(mSize.y))), 0, mSize.y - 1);
        return mAlphas[static_cast<size_t>(y) * mSize.x + x];
    }

private:
    glm::ivec2 mSize{0};
    std::vector<uint8_t> mAlphas;
};

std::string KindOf(const Engine::Node* node) {
    // Polygons drawn without a node share one kind, and nodes without a graphic share another.
    if (!node) return "overlay";
    const Engine::Graphic* graphic = node->FindComponent<Engine::Graphic>();
    if (!graphic) return "?";
    return Engine::TypeName(typeid(*graphic));
}

// What one pixel of a polygon shows.
struct Sample {
    // The alpha of the one texel under the pixel's middle, without filtering.
    uint8_t texel;
    float tint;  // The alpha of the corners' colour there, from 0 to 255.
};

// Calls `take(pixel, sample)` for the window pixels whose middles lie in a triangle fan.
template <class Take>
void ForEachPixel(std::span<const SDL_Vertex> corners, glm::ivec2 window, const PageAlphas& page, const Take& take) {
    // Four corners give the triangles 0 1 2 and 0 2 3. Fewer than three give none.
    for (size_t next = 1; next + 1 < corners.size(); ++next) {
        const SDL_Vertex& a = corners[0];
        const SDL_Vertex& b = corners[next];
        const SDL_Vertex& c = corners[next + 1];
        // Twice the triangle's area, negative for one of the two windings. As the weights are
        // divided by it, their signs come out the same for both windings. A triangle without area
        // is skipped, since it would divide by zero.
        const double area = (double{b.position.x} - a.position.x) * (double{c.position.y} - a.position.y) -
                            (double{c.position.x} - a.position.x) * (double{b.position.y} - a.position.y);
        if (area == 0) continue;
        const auto low = [&](float one, float two, float three) { return std::floor(std::min({one, two, three})); };
        const auto high = [&](float one, float two, float three) { return std::ceil(std::max({one, two, three})); };
        // The triangle's bounding box, cut to the window, which keeps every pixel index within the
        // window. Right and bottom are exclusive.
        const int left = std::max(0, static_cast<int>(low(a.position.x, b.position.x, c.position.x)));
        const int right = std::min(window.x, static_cast<int>(high(a.position.x, b.position.x, c.position.x)));
        const int top = std::max(0, static_cast<int>(low(a.position.y, b.position.y, c.position.y)));
        const int bottom = std::min(window.y, static_cast<int>(high(a.position.y, b.position.y, c.position.y)));
        // The weight of a corner at a point is the area of the triangle that the point makes with the other two.
        const auto weight = [&](const SDL_FPoint& from, const SDL_FPoint& to, double x, double y) {
            return ((double{to.x} - from.x) * (y - from.y) - (x - from.x) * (double{to.y} - from.y)) / area;
        };
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const double middleX = x + 0.5;
                const double middleY = y + 0.5;
                const double ofA = weight(b.position, c.position, middleX, middleY);
                const double ofB = weight(c.position, a.position, middleX, middleY);
                // The three weights sum to 1. For corners (0, 0), (4, 0), (0, 4) the area is 16,
                // and the middle (1.5, 0.5) gets 0.5, 0.375 and 0.125. A negative weight means
                // that the point lies outside.
                const double ofC = 1 - ofA - ofB;
                if (ofA < 0 || ofB < 0 || ofC < 0) continue;
                const auto mix = [&](float one, float two, float three) {
                    return static_cast<float>(ofA * one + ofB * two + ofC * three);
                };
                const float u = mix(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x);
                const float v = mix(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y);
                // Pixels are numbered row by row: in a window 270 wide, x = 3 and y = 2 make 543.
                take(y * window.x + x, Sample{page.At(u, v), mix(a.color.a, b.color.a, c.color.a)});
            }
        }
    }
}

}  // namespace

FillCensus FillCensus::Take(SDL_Renderer* renderer, const DrawList& drawList, glm::ivec2 windowSize) {
    // Reading a page back is slow, so each is read once, when a polygon first needs it.
    std::unordered_map<const Engine::TexturePage*, PageAlphas> pages;
    const auto pageOf = [&](const Engine::TexturePage* page) -> const PageAlphas& {
        auto found = pages.find(page);
        if (found == pages.end()) found = pages.try_emplace(page, renderer, page->Texture()).first;
        return found->second;
    };

    struct Group {
        Row row;
        // How many blended polygons each node name drew, to choose the name shown in the row.
        std::map<std::string, double> nodes;
    };
    // A std::map never moves its elements when it grows, so the pointers to groups held below stay
    // valid.
    std::map<std::pair<std::string, std::string>, Group> groups;
    // Pixels by pair: the hidden group first, the one that hides it second.
    std::map<std::pair<const Group*, const Group*>, double> hidings;
    // The group of the polygon drawn after the one at hand that covers the pixel with an opaque one, if any.
    std::vector<const Group*> hiderOf(static_cast<size_t>(windowSize.x) * windowSize.y);
    std::vector<int> opaquePixels;
    const std::vector<DrawList::Note>& notes = drawList.Notes();
    // From the last polygon to the first, so that whatever may hide a pixel is known before the
    // pixel is counted. The test decrements as it goes: the body sees size - 1 down to 0, and
    // nothing for an empty list.
    for (size_t index = notes.size(); index-- > 0;) {
        const DrawList::Note& note = notes[index];
        if (note.isCovered) continue;
        const bool isAdded = note.blend == Engine::TBlend::EAdd;
        Group& group = groups[{KindOf(note.drawer.node), std::string(note.drawer.art)}];
        // Stays null for a polygon that is not blended: it can hide others, but its own pixels are
        // not counted.
        Row* row = nullptr;
        if (note.isBlended) {
            row = &group.row;
            ++row->polygons;
            if (note.drawer.node) group.nodes[note.drawer.node->Name()] += 1;
        }
        opaquePixels.clear();
        ForEachPixel(note.corners, windowSize, pageOf(note.page), [&](int pixel, const Sample& sample) {
            // What an opaque rectangle in front covers is left out of the polygon.
            const Vec2 middle(static_cast<float>(pixel % windowSize.x) + 0.5f,
                              static_cast<float>(pixel / windowSize.x) + 0.5f);
            if (std::ranges::any_of(note.cutAway, [&](const Engine::Rect& cut) { return cut.Contains(middle); }))
                return;
            // Added light never hides what is behind it. The half step allows for rounding when
            // the tint is interpolated: 254.6 still counts as full.
            const bool isOpaque = !isAdded && sample.texel == UINT8_MAX && sample.tint >= UINT8_MAX - 0.5f;
            if (isOpaque) opaquePixels.push_back(pixel);
            if (!row) return;
            row->blended += 1;
            // Hidden pixels are counted in addition to the classes below, of which each blended
            // pixel falls into exactly one.
            if (const Group* hider = hiderOf[pixel]) {
                row->hidden += 1;
                hidings[{&group, hider}] += 1;
            }
            // Tested first, so an empty texel counts as empty even in a polygon that adds light.
            if (sample.texel == 0) {
                row->empty += 1;
            } else if (isAdded) {
                row->added += 1;
            } else if (isOpaque) {
                row->opaque += 1;
                if (note.isOpaque) row->opaqueGiven += 1;
            } else if (sample.texel == UINT8_MAX) {
                row->faded += 1;
            } else {
                row->partial += 1;
            }
        });
        // Entered only after the whole polygon, so that its own triangles never hide one another.
        // Overwriting leaves the polygon drawn soonest after those still to come.
        for (const int pixel : opaquePixels) hiderOf[pixel] = &group;
    }

    FillCensus census;
    for (auto& [key, group] : groups) {
        group.row.kind = key.first;
        group.row.art = key.second;
        if (!group.nodes.empty()) {
            // Among equal counts the first name in alphabetical order wins, as the map is sorted.
            group.row.node =
                std::ranges::max_element(group.nodes, {}, [](const auto& node) { return node.second; })->first;
        }
        census.mRows.push_back(group.row);
    }
    std::ranges::sort(census.mRows, std::greater(), &Row::blended);
    const auto nameOf = [](const Group& group) { return group.row.kind + " " + group.row.art; };
    for (const auto& [pair, pixels] : hidings)
        census.mHidings.push_back({nameOf(*pair.first), nameOf(*pair.second), pixels});
    std::ranges::sort(census.mHidings, std::greater(), &Hiding::pixels);
    return census;
}

FillCensus::Row FillCensus::Total() const {
    Row total{"all", "", ""};
    for (const Row& row : mRows) {
        total.polygons += row.polygons;
        total.blended += row.blended;
        total.opaque += row.opaque;
        total.opaqueGiven += row.opaqueGiven;
        total.faded += row.faded;
        total.partial += row.partial;
        total.empty += row.empty;
        total.added += row.added;
        total.hidden += row.hidden;
    }
    return total;
}

std::string FillCensus::Table(double screenPixels, size_t mostRows) const {
    const auto line = [&](const Row& row) {
        // In a window of 270 x 480, or 129,600 pixels, 259,200 blended pixels print as 2.000.
        const auto share = [&](double pixels) { return pixels / screenPixels; };
        return fmt::format(
            "{:<22} {:<28} {:<22} {:>5} {:>7.3f} {:>7.3f} {:>7.3f} {:>7.3f} {:>7.3f} {:>7.3f} {:>7.3f} {:>7.3f}\n",
            row.kind.substr(0, 22), row.art.substr(0, 28), row.node.substr(0, 22), row.polygons, share(row.blended),
            share(row.opaque), share(row.opaqueGiven), share(row.faded), share(row.partial), share(row.empty),
            share(row.added), share(row.hidden));
    };
    std::string table =
        fmt::format("{:<22} {:<28} {:<22} {:>5} {:>7} {:>7} {:>7} {:>7} {:>7} {:>7} {:>7} {:>7}\n", "kind", "art",
                    "mostly node", "polys", "blended", "a=255", "given", "faded", "a<255", "a=0", "added", "hidden");
    for (size_t index = 0; index < std::min(mostRows, mRows.size()); ++index) table += line(mRows[index]);
    if (mRows.size() > mostRows) {
        // The rows beyond the limit are summed up through a census of their own: 45 rows with a
        // limit of 40 end in a line "5 others".
        FillCensus rest;
        rest.mRows.assign(mRows.begin() + static_cast<std::ptrdiff_t>(mostRows), mRows.end());
        Row others = rest.Total();
        others.kind = fmt::format("{} others", rest.mRows.size());
        table += line(others);
    }
    // Sums up all rows, the folded ones too.
    table += line(Total());
    table += "\nWhat an opaque pixel drawn later hides, in screens:\n";
    for (size_t index = 0; index < std::min(mostRows, mHidings.size()); ++index) {
        const Hiding& hiding = mHidings[index];
        table +=
            fmt::format("{:<40} under {:<40} {:>7.3f}\n", hiding.hidden, hiding.hider, hiding.pixels / screenPixels);
    }
    return table;
}

int PrintCascadeFillCensus() {
    EndlessCascade game;
    Engine::Renderer& renderer = game.GetRenderer();
    Engine::DrawList& drawList = renderer.Resources().drawList;
    // Take reads these notes, so they must be kept before the first frame is drawn.
    drawList.KeepNotes(true);
    const glm::ivec2 window = renderer.CurrentViewport().rect.Size();
    const double screenPixels = double{1.0} * window.x * window.y;

    // Below any count, so that the first frame is taken even if it blends nothing.
    double most = -1;
    int frame = 0;
    int worstFrame = -1;
    FillCensus worst;
    size_t worstCalls = 0;
    game.PlayFrames(EndlessCascade::KRounds, EndlessCascade::KeepCascading, [&] {
        // Only a new maximum pays for a census, and among equal frames the earliest stays. It is
        // taken at once, while the draw list still describes this frame.
        if (drawList.BlendedPixels() > most) {
            most = drawList.BlendedPixels();
            worstFrame = frame;
            worst = FillCensus::Take(renderer.Target(), drawList, window);
            worstCalls = drawList.Calls().size();
        }
        ++frame;
    });
    constexpr size_t KMostRows = 40;
    std::printf(
        "Frame %d of %d blends %.3f screens by the draw list's count, with %zu draw calls; in screens of %d x "
        "%d pixels:\n%s",
        worstFrame, EndlessCascade::KRounds, most / screenPixels, worstCalls, window.x, window.y,
        worst.Table(screenPixels, KMostRows).c_str());
    return EXIT_SUCCESS;
}

}  // namespace Bench
