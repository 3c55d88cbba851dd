#include "engine/graphics/renderer/renderer.h"

#include <SDL_hints.h>
#include <gtest/gtest.h>

#include <malloc.h>

#include <array>
#include <atomic>
#include <chrono>
#include <semaphore>
#include <thread>

#include "engine/graphics/art_ahead.h"
#include "engine/graphics/pictures.h"
#include "engine/graphics/ready_art.h"
#include "engine/platform/window.h"

namespace {

using Engine::Bitmap;
using Testing::AddImage;

// Art is made ahead once the screen has been at rest for half a second.
constexpr int KFramesOfArtAhead = 20;

// Red on the left and blue on the right. It notes how it is rasterised.
class HalvedSprite final : public Engine::Sprite {
public:
    explicit HalvedSprite(Engine::Edges border = {}, bool isSmooth = false, Vec2 size = {100, 100})
        : Sprite("halves", size, border, isSmooth) {}

    Bitmap Rasterise(int width, int height) const override {
        if (width >= stallsFromWidth) {
            ++stalled;
            release.acquire();
        }
        ++count;
        lastWidth = width;
        lastThread = std::this_thread::get_id();
        Bitmap bitmap{width, height, Engine::Pixels(Bitmap::KPixelBytes * width * height)};
        uint8_t* pixel = bitmap.pixels.data();
        for (int index = 0; index < width * height; ++index, pixel += Bitmap::KPixelBytes) {
            pixel[index % width < width / 2 ? 0 : 2] = pixel[Bitmap::KAlphaByte] = 255;
        }
        return bitmap;
    }

    int stallsFromWidth = INT_MAX;
    mutable std::binary_semaphore release{0};
    mutable std::atomic<int> stalled = 0;
    mutable std::atomic<int> count = 0;
    mutable std::atomic<int> lastWidth = 0;
    mutable std::atomic<std::thread::id> lastThread;
};

// Darker to the left and lighter to the right. It notes how it is rasterised, and makes its columns alone.
class ShadedSprite final : public Engine::Sprite {
public:
    explicit ShadedSprite(uint8_t alpha = 255) : Sprite("shades", {100, 100}, {}), mAlpha(alpha) {}

    Bitmap Rasterise(int width, int height) const override {
        ++wholes;
        Bitmap bitmap{width, height, Engine::Pixels(Bitmap::KPixelBytes * width * height)};
        Shade(0, width, bitmap);
        return bitmap;
    }
    bool MakesColumnsAlone() const override { return true; }
    void RasteriseColumns(int left, int columnCount, Bitmap& whole) const override {
        ++columns;
        Shade(left, columnCount, whole);
    }
    void FinishColumns(Bitmap& /*whole*/) const override { ++finishes; }

    mutable std::atomic<int> wholes = 0;
    mutable std::atomic<int> columns = 0;
    mutable std::atomic<int> finishes = 0;

private:
    void Shade(int left, int columnCount, Bitmap& whole) const {
        for (int y = 0; y < whole.height; ++y) {
            for (int x = left; x < left + columnCount; ++x) {
                uint8_t* pixel = &whole.pixels[(y * whole.width + x) * Bitmap::KPixelBytes];
                pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>(x * 255 / (whole.width - 1));
                pixel[Bitmap::KAlphaByte] = mAlpha;
            }
        }
    }

    uint8_t mAlpha;
};

// White on its outer tenth and empty within, with rims that are wider than that.
class RimSprite final : public Engine::Sprite {
public:
    RimSprite() : Sprite("rim", {100, 100}, Engine::Edges{30, 30, 30, 30}) {}

    Bitmap Rasterise(int width, int height) const override {
        Bitmap bitmap{width, height, Engine::Pixels(Bitmap::KPixelBytes * width * height)};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (std::min({x, y, width - 1 - x, height - 1 - y}) >= width / 10) continue;
                std::fill_n(&bitmap.pixels[(y * width + x) * Bitmap::KPixelBytes], Bitmap::KPixelBytes, UINT8_MAX);
            }
        }
        return bitmap;
    }
};

// A white disc that fills the picture's width, and nothing around it.
class DiscSprite final : public Engine::Sprite {
public:
    DiscSprite() : Sprite("disc", {100, 100}, {}) {}

    Bitmap Rasterise(int width, int height) const override {
        Bitmap bitmap{width, height, Engine::Pixels(Bitmap::KPixelBytes * width * height)};
        const Vec2 middle = Vec2(width, height) / 2.0f;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (glm::distance(Vec2(x, y) + 0.5f, middle) > middle.x) continue;
                std::fill_n(&bitmap.pixels[(y * width + x) * Bitmap::KPixelBytes], Bitmap::KPixelBytes, UINT8_MAX);
            }
        }
        return bitmap;
    }
};

// White beams from the middle, fading outwards, with nothing between them.
class BeamsSprite final : public Engine::Sprite {
public:
    BeamsSprite() : Sprite("beams", {100, 100}, {}) {}

    Bitmap Rasterise(int width, int height) const override {
        constexpr int KBeams = 10;
        constexpr float KHalfWidth = 0.12f;  // Of the angle between two beams.
        Bitmap bitmap{width, height, Engine::Pixels(Bitmap::KPixelBytes * width * height)};
        const Vec2 middle = Vec2(width, height) / 2.0f;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vec2 from = Vec2(x, y) + 0.5f - middle;
                const float turns = std::atan2(from.y, from.x) / static_cast<float>(2 * M_PI) * KBeams;
                const float off = std::abs(turns - std::round(turns));
                const float reach = 1 - glm::length(from) / middle.x;
                if (off > KHalfWidth || reach <= 0) continue;
                const auto alpha = static_cast<uint8_t>(std::lround(UINT8_MAX * reach));
                std::fill_n(&bitmap.pixels[(y * width + x) * Bitmap::KPixelBytes], Bitmap::KPixelBytes, alpha);
            }
        }
        return bitmap;
    }
};

// A green tile with rounded corners, or a white ring with a large empty middle. The ring stops short of the picture's
// edges: where ink reaches an edge, the corners that a cut leaves along it may round to take a pixel on it in or out.
class RoundSprite final : public Engine::Sprite {
public:
    explicit RoundSprite(bool isRing) : Sprite(isRing ? "ring" : "tile", {100, 100}, {}), mIsRing(isRing) {}

    Bitmap Rasterise(int width, int height) const override {
        Bitmap bitmap{width, height, Engine::Pixels(Bitmap::KPixelBytes * width * height)};
        const Vec2 size(width, height);
        const float radius = size.x / 5;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vec2 at = Vec2(x, y) + 0.5f;
                const float fromMiddle = glm::distance(at, size / 2.0f);
                const bool isInk = mIsRing ? fromMiddle <= size.x * 0.48f && fromMiddle >= size.x * 0.43f
                                           : glm::distance(at, glm::clamp(at, Vec2(radius), size - radius)) <= radius;
                if (!isInk) continue;
                uint8_t* pixel = &bitmap.pixels[(y * width + x) * Bitmap::KPixelBytes];
                pixel[1] = pixel[Bitmap::KAlphaByte] = UINT8_MAX;
                if (mIsRing) pixel[0] = pixel[2] = UINT8_MAX;
            }
        }
        return bitmap;
    }

private:
    bool mIsRing;
};

// Draws at half size, with the renderer that the parameter names.
class RendererTest : public testing::TestWithParam<const char*> {
protected:
    RendererTest() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        Engine::SetErrorObserver([](std::string_view error) { ADD_FAILURE() << error; });
    }
    ~RendererTest() override {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        Engine::SetErrorObserver({});
    }

    Engine::Renderer& GetRenderer() { return mApplication.GetWindow().GetRenderer(); }

    // Leaves the raster workers a moment after the frame.
    void DrawFrameAndPause() {
        GetRenderer().DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    Ref<Image> AddSprite(Vec3 position, Vec2 size, SpritePtr sprite) {
        const Ref<Image> image = AddImage(mCanvas, position, size);
        image->SetSprite(std::move(sprite));
        return image;
    }

    // Each point is in canvas units.
    void ExpectColors(std::initializer_list<std::pair<Vec2, Color>> expected) {
        const Bitmap shot = mApplication.Capture();
        for (const auto& [point, color] : expected) {
            const glm::ivec2 place(270 + point.x / 2, 480 - point.y / 2);
            const uint8_t* pixel = &shot.pixels[(place.y * shot.width + place.x) * Bitmap::KPixelBytes];
            const Vec3 seen = Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
            EXPECT_LT(glm::distance(seen, {color.r, color.g, color.b}), 0.03f)
                << "at " << point.x << " " << point.y << ": " << seen.r << " " << seen.g << " " << seen.b;
        }
    }

    // The most that any channel of any pixel differs by.
    static int LargestDifference(const Bitmap& one, const Bitmap& other) {
        EXPECT_EQ(one.pixels.size(), other.pixels.size());
        int largest = 0;
        for (size_t index = 0; index < std::min(one.pixels.size(), other.pixels.size()); ++index) {
            if (index % Bitmap::KPixelBytes == Bitmap::KAlphaByte) continue;
            largest = std::max(largest, std::abs(one.pixels[index] - other.pixels[index]));
        }
        return largest;
    }

    // Of the draw list's calls.
    int64_t TrianglesOfFrame() {
        int64_t count = 0;
        for (const auto& call : GetRenderer().Resources().drawList.Calls()) count += std::ssize(call.indices) / 3;
        return count;
    }

    // Draws the frame, and again with everything blended and nothing left out, which must look the same; gives the
    // window pixels that the first blended.
    double BlendedPixelsOfALookAlike() {
        const Bitmap saved = mApplication.Capture();
        const double pixels = GetRenderer().Resources().drawList.BlendedPixels();
        GetRenderer().Resources().skipsHiddenFill = false;
        EXPECT_LE(LargestDifference(saved, mApplication.Capture()), 1);
        return pixels;
    }

    // The frame as drawn whole on the window itself, straight from its draw list.
    Bitmap DrawnOnWindow() {
        SDL_Renderer* target = GetRenderer().Target();
        SDL_SetRenderDrawColor(target, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(target);
        GetRenderer().Resources().drawList.Submit(target);
        Bitmap bitmap{540, 960, Engine::Pixels(Bitmap::KPixelBytes * 540 * 960)};
        SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), 540 * Bitmap::KPixelBytes);
        return bitmap;
    }

    Engine::Application mApplication{{.isHeadless = true, .windowSize = Vec2(540, 960)}};
    Ref<Node> mCanvas = Testing::AddCanvas();
    std::shared_ptr<HalvedSprite> mSprite = std::make_shared<HalvedSprite>();
};

INSTANTIATE_TEST_SUITE_P(Drivers, RendererTest, testing::Values("opengl", "software"));

TEST_P(RendererTest, BlendsClipsAndFadesInOneDrawCall) {
    AddSprite(Vec3(0), {400, 400}, mSprite);
    AddImage(mCanvas, {-100, 100, 0}, {50, 50}, Colors::KGreen)->SetBlend(Engine::TBlend::EAdd);
    AddSprite({0, 400, 0}, {100, 100}, mSprite)->SetGrey(true);
    AddSprite({0, -400, 0}, {100, 100}, nullptr);
    const Ref<Node> holder = Node::Create("holder", mCanvas);
    holder->SetSize({100, 100});
    holder->Add<ClipRect>();
    holder->Add<CanvasGroup>()->SetAlpha(0.5f);
    AddImage(holder, Vec3(0), {300, 300}, Colors::KGreen)->GetNode().SetLocalRotation({0, 0, 30});

    ExpectColors({{{-100, 100}, {1, 1, 0}},
                  {{-40, 0}, {0.5f, 0.5f, 0}},
                  {{60, 0}, Colors::KBlue},
                  {{-20, 400}, {0.3f, 0.3f, 0.3f}},
                  {{0, -400}, Colors::KBlack}});
    // The opaque picture at the back needs no blending, and so goes first in a call of its own.
    if (!GetRenderer().Resources().isSoftware) {
        const auto& calls = GetRenderer().Resources().drawList.Calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].blendMode, SDL_BLENDMODE_NONE);
    }
}

// A call costs more than blending a small opaque picture, which looks the same blended; a large one is not blended.
TEST_P(RendererTest, ASmallOpaquePictureJoinsTheBlendedCallAroundIt) {
    const auto addFaded = [this](Vec3 position) { AddSprite(position, {100, 100}, mSprite)->SetAlpha(0.5f); };
    addFaded({-300, 0, 0});
    AddSprite({-250, 0, 0}, {100, 100}, mSprite);
    addFaded({-200, 0, 0});
    ExpectColors({{{-320, 0}, {0.5f, 0, 0}}, {{-280, 0}, Colors::KRed}, {{-180, 0}, {0, 0, 0.5f}}});
    if (GetRenderer().Resources().isSoftware) return;
    const auto& calls = GetRenderer().Resources().drawList.Calls();
    EXPECT_EQ(calls.size(), 1u);

    AddSprite({200, 0, 0}, {300, 300}, mSprite);
    addFaded({250, 0, 0});
    ExpectColors({{{80, 0}, Colors::KRed}, {{220, 0}, {0.5f, 0, 0.5f}}});
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].blendMode, SDL_BLENDMODE_NONE);
}

// Items that overlap one another, each of two opaque squares of one page with blended paint of that page between and
// around them, and text of another page over all: drawn as they are they need a few calls each, too many for a frame.
TEST_P(RendererTest, AStillPictureOfTooManyCallsForOpaqueArtStaysBlendedFromFrameToFrame) {
    SDL_Renderer* target = GetRenderer().Target();
    const Engine::TexturePage art(target, {64, 64});
    const Engine::TexturePage glyphs(target, {64, 64});
    Engine::DrawList list(false);
    const auto square = [&](const Engine::TexturePage& page, Vec2 corner, float side, bool isOpaque) {
        const std::array<Engine::Vertex, 4> corners{{{{corner.x, corner.y, 0}, {0, 0}, Colors::KWhite},
                                                     {{corner.x + side, corner.y, 0}, {1, 0}, Colors::KWhite},
                                                     {{corner.x + side, corner.y + side, 0}, {1, 1}, Colors::KWhite},
                                                     {{corner.x, corner.y + side, 0}, {0, 1}, Colors::KWhite}}};
        list.Add(page, Engine::TBlend::EAlpha, corners, isOpaque);
    };
    const auto frame = [&] {
        constexpr float KWindow = 1000;
        list.Clear(KWindow * KWindow);
        for (int item = 0; item < 12; ++item) {
            const Vec2 corner(40.0f * static_cast<float>(item));
            square(art, corner, 110, false);
            square(art, corner + 2.0f, 100, true);
            square(art, corner + 10.0f, 50, false);
            square(art, corner + 4.0f, 100, true);
            square(glyphs, corner, 110, false);
        }
        list.Finish();
        return list.Calls().size();
    };
    ASSERT_GT(frame(), 40u);
    std::vector<size_t> calls;
    for (int round = 0; round < 6; ++round) calls.push_back(frame());
    EXPECT_LE(calls.front(), 40u);
    EXPECT_EQ(std::ranges::count(calls, calls.front()), std::ssize(calls)) << testing::PrintToString(calls);
}

TEST_P(RendererTest, WhatOpaqueArtCoversWholeIsLeftOutAndTheRestIsKept) {
    GetRenderer().Resources().drawList.KeepNotes(true);
    std::vector<Ref<Image>> faded;
    const auto addFaded = [&](Vec3 position) {
        faded.push_back(AddSprite(position, {100, 100}, mSprite));
        faded.back()->SetAlpha(0.5f);
    };
    addFaded({0, 100, 0});  // Wholly under the cover.
    addFaded({0, 250, 0});  // Half under it.
    AddSprite({0, 100, 0}, {400, 300}, mSprite);
    addFaded({100, 100, 0});  // Over it.
    // The green square would cover this one whole, but its clip leaves a part of it.
    addFaded({60, -300, 0});
    const Ref<Node> clipped = Node::Create("clipped", mCanvas);
    clipped->SetSize({200, 200});
    clipped->SetLocalPosition({0, -300, 0});
    clipped->Add<ClipRect>();
    AddImage(clipped, Vec3(0), {400, 400}, Colors::KGreen);

    ExpectColors({{{-40, 100}, Colors::KRed},
                  {{60, 100}, {0.5f, 0, 0.5f}},
                  {{-40, 280}, {0.5f, 0, 0}},
                  {{-40, -300}, Colors::KGreen},
                  {{105, -300}, {0, 0, 0.5f}}});
    // The three faded pictures that are kept, at half their size in the window, less the parts that the cover and the
    // green square cover: half of the one and, of the other, all but a strip 5 pixels wide. The software renderer keeps
    // them whole.
    constexpr double KPicture = 50 * 50;
    const double kept = GetRenderer().Resources().isSoftware ? 3 * KPicture : KPicture / 2 + KPicture + 5 * 50;
    EXPECT_NEAR(GetRenderer().Resources().drawList.BlendedPixels(), kept, 1);

    // Noted as drawn, each for its node and art, the one left out too.
    const std::vector<Engine::DrawList::Note>& notes = GetRenderer().Resources().drawList.Notes();
    const auto notesOf = [&](const Ref<Image>& image) {
        return std::ranges::count_if(notes, [&](const auto& note) { return note.drawer.node == &image->GetNode(); });
    };
    for (const Ref<Image>& image : faded) EXPECT_EQ(notesOf(image), 1);
    std::vector<const Engine::DrawList::Note*> covered;
    for (const auto& note : notes) {
        if (note.isCovered) covered.push_back(&note);
    }
    ASSERT_EQ(covered.size(), 1);
    EXPECT_EQ(covered.front()->drawer.node, &faded.front()->GetNode());
    EXPECT_EQ(covered.front()->drawer.art, "halves");
    EXPECT_TRUE(covered.front()->isBlended);
}

// Upright, turned, as light that is added, and under two covers at once.
TEST_P(RendererTest, WhatOpaqueArtCoversInPartIsLeftOutAndItLooksTheSame) {
    AddSprite({-200, 300, 0}, {300, 300}, mSprite)->SetAlpha(0.5f);
    const Ref<Image> turned = AddSprite({200, 300, 0}, {300, 300}, mSprite);
    turned->GetNode().SetLocalRotation({0, 0, 30});
    turned->SetAlpha(0.7f);
    AddImage(mCanvas, {0, -300, 0}, {400, 200}, Colors::KGreen)->SetBlend(Engine::TBlend::EAdd);
    AddSprite({-200, 200, 0}, {300, 300}, mSprite);
    AddSprite({250, 200, 0}, {200, 200}, mSprite);
    AddSprite({0, -400, 0}, {300, 200}, mSprite);
    const double cutPixels = BlendedPixelsOfALookAlike();
    if (GetRenderer().Resources().isSoftware) return;
    // In the window: of the upright picture, 150 x 150 pixels, a strip 50 pixels high shows above its cover; of the
    // light, 200 x 100 pixels, all but 150 x 50 lies beyond its cover; of the turned picture, 150 x 150 pixels, its
    // cover of 100 x 100 hides more than half.
    constexpr double KUpright = 150 * 50;
    constexpr double KLight = 200 * 100 - 150 * 50;
    constexpr double KTurned = 150 * 150;
    constexpr double KTurnedCover = 100 * 100;
    EXPECT_GT(cutPixels, KUpright + KLight + KTurned - KTurnedCover);
    EXPECT_LT(cutPixels, KUpright + KLight + KTurned - KTurnedCover / 2);
}

// In perspective a picture is drawn in pieces, none of them an upright rectangle, yet its opaque middle covers what was
// drawn before beneath it: of a faded picture behind a tilted tile, the part under the tile's middle is left out. A
// tile that comes nearer is divided into pieces of several sizes, which may leave a pixel between them undrawn, so it
// leaves out nothing.
TEST_P(RendererTest, WhatAPictureInPerspectiveCoversIsLeftOutAndItLooksTheSame) {
    GetRenderer().Resources().drawList.KeepNotes(true);
    const Ref<Node> stage = Testing::AddStage({0, 0, 40});
    const Ref<Image> behind = AddImage(stage, {0, 0, -10}, {12, 12});
    behind->SetSprite(mSprite);
    behind->SetAlpha(0.5f);
    const Ref<Image> tile = AddImage(stage, Vec3(0), {8, 8});
    tile->SetSprite(std::make_shared<RoundSprite>(false));
    tile->GetNode().SetLocalRotation({25, 10, 0});
    const auto cutAway = [&] {
        GetRenderer().Resources().skipsHiddenFill = true;
        mApplication.Capture();
        double pixels = 0;
        for (const Engine::DrawList::Note& note : GetRenderer().Resources().drawList.Notes()) {
            if (note.drawer.node != &behind->GetNode()) continue;
            for (const Engine::Rect& part : note.cutAway) pixels += part.Width() * part.Height();
        }
        return pixels;
    };
    BlendedPixelsOfALookAlike();
    if (GetRenderer().Resources().isSoftware) return;
    // Of what lies beneath the tile's middle, more than 100 x 100 window pixels.
    EXPECT_GT(cutAway(), 100 * 100);

    behind->GetNode().SetSize({40, 40});
    tile->GetNode().SetSize({30, 30});
    BlendedPixelsOfALookAlike();
    EXPECT_EQ(cutAway(), 0);
}

// Over an opaque ground: a translucent picture, added light, a picture that reaches beyond the veil and one in front of
// the veil, which does not take it in.
TEST_P(RendererTest, WhatLiesBeneathAVeilTakesItInOnceItStaysAndItLooksTheSame) {
    const Ref<Node> beneath = Node::Create("beneath", mCanvas.Get());
    const auto addBeneath = [&](Vec3 position, Vec2 size, SpritePtr sprite) {
        const Ref<Image> image = AddImage(beneath.Get(), position, size);
        image->SetSprite(std::move(sprite));
        return image;
    };
    AddImage(beneath.Get(), {0, 0, 0}, {1000, 1000}, Color{0.2f, 0.5f, 0.3f, 1});
    addBeneath({-200, 0, 0}, {300, 300}, std::make_shared<ShadedSprite>(128));
    AddImage(beneath.Get(), {200, 0, 0}, {300, 200}, Color{0.4f, 0.1f, 0.2f, 1})->SetBlend(Engine::TBlend::EAdd);
    addBeneath({0, 450, 0}, {300, 300}, mSprite);
    const Ref<Image> veil = AddImage(mCanvas.Get(), {0, 0, 0}, {800, 800}, Color{0.04f, 0.02f, 0.14f, 0.3f});
    veil->GetNode().Add<Engine::Veil>()->SetOver(beneath);
    AddSprite({200, -300, 0}, {200, 200}, mSprite);

    const Bitmap laidOver = mApplication.Capture();
    const double laidOverPixels = GetRenderer().Resources().drawList.BlendedPixels();
    const Bitmap takenIn = mApplication.Capture();
    EXPECT_LE(LargestDifference(laidOver, takenIn), 2);
    if (GetRenderer().Resources().isSoftware) return;
    // The veil covers 400 x 400 window pixels.
    EXPECT_LT(GetRenderer().Resources().drawList.BlendedPixels(), laidOverPixels - 0.9 * 400 * 400);

    // A picture beneath that is tinted cannot take it in, and the veil is laid over all again.
    addBeneath({-200, -300, 0}, {100, 100}, mSprite)->SetColor({1, 0.5f, 0.5f, 1});
    const Bitmap tinted = mApplication.Capture();
    EXPECT_GE(GetRenderer().Resources().drawList.BlendedPixels(), laidOverPixels);
    veil->SetEnabled(false);
    EXPECT_GT(LargestDifference(tinted, mApplication.Capture()), 10);
}

TEST_P(RendererTest, TheEmptyMiddleOfAFrameIsLeftOut) {
    AddSprite(Vec3(0), {600, 400}, mSprite);
    AddSprite(Vec3(0), {500, 300}, std::make_shared<RimSprite>());

    ExpectColors({{{-200, 0}, Colors::KRed}, {{200, 0}, Colors::KBlue}, {{-245, 0}, Colors::KWhite}});
    const int64_t left = TrianglesOfFrame();
    GetRenderer().Resources().skipsHiddenFill = false;
    GetRenderer().DrawExactFrame();
    EXPECT_EQ(TrianglesOfFrame() - left, 2);
}

TEST_P(RendererTest, TheEmptyCornersOfALargePictureAreLeftOutAndItLooksTheSame) {
    const auto disc = std::make_shared<DiscSprite>();
    AddSprite({-200, 300, 0}, {300, 300}, mSprite);
    AddSprite({-200, 300, 0}, {400, 400}, disc)->SetAlpha(0.5f);
    const Ref<Image> turned = AddSprite({200, -300, 0}, {400, 400}, disc);
    turned->GetNode().SetLocalRotation({0, 0, 30});
    // Faded too, or else its opaque middle would not blend.
    turned->SetAlpha(0.99f);
    // Too small to be worth cutting.
    AddSprite({0, 0, 0}, {100, 100}, disc);
    const double cutPixels = BlendedPixelsOfALookAlike();
    // The two large discs are 200 pixels wide in the window, and the small one 50. A polygon of sixteen sides around a
    // disc is less than 82 % of the square, with the rim that filtering reads.
    constexpr double KSquare = 200.0 * 200;
    constexpr double KDisc = 3.14159 * 100 * 100;
    constexpr double KSmall = 50.0 * 50;
    // The software renderer rounds corners, which would map the rest a little differently once cut.
    if (GetRenderer().Resources().isSoftware) {
        EXPECT_GT(cutPixels, 2 * KSquare);
    } else {
        EXPECT_GT(cutPixels, 2 * KDisc + KSmall);
        EXPECT_LT(cutPixels, 2 * KSquare * 0.82 + KSmall);
    }
}

// Beams from a picture's middle are drawn each within its own angle, upright or turned, and the empty angles between
// them are left out.
TEST_P(RendererTest, TheEmptyAnglesBetweenBeamsAreLeftOutAndItLooksTheSame) {
    AddSprite({0, 450, 0}, {500, 400}, mSprite);
    const auto beams = std::make_shared<BeamsSprite>();
    AddSprite({-150, 250, 0}, {400, 400}, beams);
    AddSprite({150, -250, 0}, {400, 400}, beams)->GetNode().SetLocalRotation({0, 0, 25});
    const double cutPixels = BlendedPixelsOfALookAlike();
    if (GetRenderer().Resources().isSoftware) return;
    // Each is 200 pixels wide in the window. A quarter of the disc that holds the beams has ink, and the polygon of
    // sixteen sides around it would leave more than 78 % of the square.
    constexpr double KSquare = 200.0 * 200;
    EXPECT_LT(cutPixels, 2 * KSquare * 0.5);

    // Cut by the window's side, with the middle within the window and beyond it.
    GetRenderer().Resources().skipsHiddenFill = true;
    AddSprite({-480, 600, 0}, {400, 400}, beams)->GetNode().SetLocalRotation({0, 0, 10});
    AddSprite({-560, -650, 0}, {400, 400}, beams);
    BlendedPixelsOfALookAlike();
}

// A large picture's opaque middle is drawn without blending, and a ring's empty middle is left out, upright or turned.
TEST_P(RendererTest, TheMiddleOfALargePictureIsNotBlendedAndItLooksTheSame) {
    AddSprite(Vec3(0), {1000, 1800}, mSprite)->SetAlpha(0.5f);
    AddSprite({-150, 250, 0}, {400, 400}, std::make_shared<RoundSprite>(false));
    AddSprite({150, -250, 0}, {400, 400}, std::make_shared<RoundSprite>(false))->GetNode().SetLocalRotation({0, 0, 30});
    AddSprite({150, 250, 0}, {400, 400}, std::make_shared<RoundSprite>(true))->GetNode().SetLocalRotation({0, 0, 20});
    const double cutPixels = BlendedPixelsOfALookAlike();
    if (GetRenderer().Resources().isSoftware) return;
    // The faded background fills 500 x 900 pixels of the window, and each of the others is 200 pixels wide in it: the
    // tiles' middles, which are opaque, and the ring's, which is empty, leave less than half of their squares blended,
    // but the ring's ink, from 86 to 96 pixels from its middle, is.
    constexpr double KBackground = 500.0 * 900;
    constexpr double KSquares = 3 * 200.0 * 200;
    constexpr double KRing = 3.14159 * (96 * 96 - 86 * 86);
    EXPECT_LT(cutPixels - KBackground, KSquares * 0.5);
    EXPECT_GT(cutPixels - KBackground, KRing);
}

// A tile whose opaque middle is too small to be worth a call of its own: 70 x 70 pixels in the window, of which the
// middle is below 1/128 of the window's pixels.
TEST_P(RendererTest, ASmallOpaqueMiddleIsLeftUnblendedOnlyWhereItJoinsACallThatIsThere) {
    if (GetRenderer().Resources().isSoftware) GTEST_SKIP() << "the software renderer cuts no middles";
    Engine::DrawList& list = GetRenderer().Resources().drawList;
    list.KeepNotes(true);
    const auto tile = std::make_shared<RoundSprite>(false);
    const Ref<Image> small = AddSprite({250, -300, 0}, {140, 140}, tile);
    const auto isCutOut = [&] {
        return std::ranges::any_of(list.Notes(), [&](const Engine::DrawList::Note& note) {
            return note.drawer.node == &small->GetNode() && !note.isBlended;
        });
    };
    mApplication.Capture();
    EXPECT_FALSE(isCutOut());
    EXPECT_EQ(list.Calls().size(), 1u);

    // A large tile before it makes a call that does not blend, on the same page.
    const Ref<Image> large = AddSprite({-150, 250, 0}, {400, 400}, tile);
    large->GetNode().SetSiblingIndex(0);
    const Bitmap cut = mApplication.Capture();
    EXPECT_TRUE(isCutOut());
    EXPECT_EQ(list.Calls().size(), 2u);
    GetRenderer().Resources().skipsHiddenFill = false;
    EXPECT_LE(LargestDifference(cut, mApplication.Capture()), 1);
}

// The order of drawing is kept between frames, so each change must show in the very next one.
TEST_P(RendererTest, TheNextFrameFollowsChangesToTheTree) {
    AddSprite(Vec3(0), {200, 200}, mSprite);
    const Ref<Node> holder = Node::Create("holder", mCanvas);
    holder->SetSize({100, 100});
    holder->Add<ClipRect>();
    const Ref<CanvasGroup> group = holder->Add<CanvasGroup>();
    const Ref<Image> green = AddImage(holder, Vec3(0), {200, 200}, Colors::KGreen);
    ExpectColors({{{-20, 0}, Colors::KGreen}, {{-80, 0}, Colors::KRed}});

    holder->SetLocalX(-50);
    ExpectColors({{{-80, 0}, Colors::KGreen}, {{20, 0}, Colors::KBlue}});
    group->SetAlpha(0.5f);
    ExpectColors({{{-80, 0}, {0.5f, 0.5f, 0}}});
    holder->SetAsFirstSibling();
    ExpectColors({{{-80, 0}, Colors::KRed}});
    holder->SetAsLastSibling();
    green->SetEnabled(false);
    ExpectColors({{{-80, 0}, Colors::KRed}});
}

TEST_P(RendererTest, FillsFlipsAndSlices) {
    const Ref<Image> bar = AddSprite({0, 600, 0}, {400, 100}, mSprite);
    bar->SetFill(0.75f);
    bar->SetFlip(true, false);
    const Ref<Image> dial = AddImage(mCanvas, Vec3(0), {400, 400});
    dial->SetFillKind(TFill::EClockwise);
    dial->SetFill(0.7f);
    // Only the left rim is red, and it keeps its width.
    AddSprite({0, -600, 0}, {800, 100}, std::make_shared<HalvedSprite>(Engine::Edges{60, 10, 10, 10}));

    ExpectColors({{{-100, 600}, Colors::KBlue},
                  {{50, 600}, Colors::KRed},
                  {{150, 600}, Colors::KBlack},
                  {{100, 100}, Colors::KWhite},
                  {{-100, -100}, Colors::KWhite},
                  {{-100, -10}, Colors::KBlack},
                  {{-370, -600}, Colors::KRed},
                  {{-320, -600}, Colors::KBlue}});
}

TEST_P(RendererTest, MapsAGroundThatReachesBehindTheCameraInPerspective) {
    const Ref<Image> ground = AddImage(Testing::AddStage({0, 10, 40}), Vec3(0), {200, 200});
    ground->SetSprite(mSprite);
    ground->GetNode().SetLocalRotation({90, 90, 0});  // The red half lies at z above 0.
    const auto seenAt = [](Vec3 point) { return Camera::Main()->WorldToScreen(point) - Screen::Size() * 0.5f; };
    ExpectColors({{seenAt({3, 0, 2}), Colors::KRed},
                  {seenAt({3, 0, -2}), Colors::KBlue},
                  {{500, -940}, Colors::KRed},
                  {{0, 100}, Colors::KBlack}});
}

// A ground that keeps its pieces between frames, red at z above 0 and blue below.
class KeptGround final : public Engine::Graphic {
public:
    void Draw(Engine::Painter& painter) override {
        const auto quad = Engine::MakeQuad(GetNode().LocalRect(), {{0, 0}, {1, 1}}, GetColor());
        painter.DrawKeptQuads({.sprite = sprite.get(), .size = GetNode().Size()}, quad, mKept);
    }
    SpritePtr sprite;

private:
    Engine::KeptQuads mKept;
};

TEST_P(RendererTest, KeptPiecesOfAGroundFollowTheCameraAndTheGround) {
    const Ref<Node> node = Node::Create("ground", Testing::AddStage({0, 10, 40}));
    node->SetSize({200, 200});
    node->SetLocalRotation({90, 90, 0});
    node->Add<KeptGround>()->sprite = mSprite;
    const auto seenAt = [](Vec3 point) { return Camera::Main()->WorldToScreen(point) - Screen::Size() * 0.5f; };
    ExpectColors({{seenAt({3, 0, 2}), Colors::KRed}, {seenAt({3, 0, -2}), Colors::KBlue}});

    Camera::Main()->GetNode().SetLocalPosition({30, 20, 60});
    ExpectColors({{seenAt({3, 0, 2}), Colors::KRed}, {seenAt({3, 0, -2}), Colors::KBlue}});
    node->SetLocalPosition({0, 0, 10});
    ExpectColors({{seenAt({3, 0, 12}), Colors::KRed}, {seenAt({3, 0, 8}), Colors::KBlue}});
    node->SetSize({10, 10});
    ExpectColors({{seenAt({3, 0, 12}), Colors::KBlack}, {seenAt({3, 0, 8}), Colors::KBlack}});
}

TEST_P(RendererTest, RastersFollowTheScaleInStepsAndSkipWhatIsOffScreen) {
    Node& node = AddSprite({5000, 0, 0}, {400, 400}, mSprite)->GetNode();
    mApplication.Capture();
    EXPECT_EQ(mSprite->count, 0);
    EXPECT_TRUE(GetRenderer().Resources().drawList.Calls().empty());

    node.SetLocalX(0);
    node.SetLocalScale(0.25f);
    mApplication.Capture();
    EXPECT_EQ(mSprite->lastWidth, 50);

    for (float scale = 0.25f; scale < 1.1f; scale += 0.02f) {
        node.SetLocalScale(scale);
        GetRenderer().DrawFrame();
    }
    mApplication.Capture();
    EXPECT_LE(mSprite->count, 5);
    EXPECT_EQ(mSprite->lastWidth, 200);
}

TEST_P(RendererTest, ASmoothPictureIsStretchedFromItsNaturalSize) {
    const auto smooth = std::make_shared<HalvedSprite>(Engine::Edges{}, true);
    AddSprite(Vec3(0), {800, 400}, smooth);
    AddSprite({0, -500, 0}, {400, 400}, mSprite);
    mApplication.Capture();
    EXPECT_EQ(smooth->lastWidth, 100);
    EXPECT_EQ(mSprite->lastWidth, 200);
    ExpectColors({{{-300, 0}, Colors::KRed}, {{300, 0}, Colors::KBlue}});
}

TEST_P(RendererTest, AFrameShowsAPreviewWhileLargeArtIsMade) {
    mSprite->stallsFromWidth = 500;
    AddSprite(Vec3(0), {1080, 1920}, mSprite);
    GetRenderer().DrawFrame();
    EXPECT_FALSE(GetRenderer().Resources().drawList.Calls().empty());

    mSprite->release.release();
    mApplication.Capture();
    EXPECT_EQ(mSprite->lastWidth, 540);
}

// Its art is known before the window opens, so the first frame can show it sharp: large art is rasterised meanwhile,
// in columns on all workers at once.
TEST_P(RendererTest, TheFirstFrameOfAWindowFindsTheArtThatWasThereBeforeIt) {
    const auto shaded = std::make_shared<ShadedSprite>();
    AddSprite(Vec3(0), {1080, 1920}, shaded);
    AddSprite({0, 800, 0}, {100, 100}, mSprite);
    Engine::SpriteCache& sprites = GetRenderer().Resources().sprites;
    sprites.WaitForWorkers();
    GetRenderer().DrawFrame();
    EXPECT_EQ(sprites.StandInsOfFrame(), 0);
    EXPECT_EQ(mSprite->count, 1);
    constexpr int KFewestColumnsOfAPart = 64;
    const int parts = std::min<int>(Engine::RasterWorkers::ThreadCount(), 540 / KFewestColumnsOfAPart);
    EXPECT_EQ(shaded->columns, parts > 1 ? parts : 0);
    EXPECT_EQ(shaded->wholes, parts > 1 ? 0 : 1);
    ExpectColors({{{-538, 0}, Colors::KBlack},
                  {{-270, -500}, {0.25f, 0.25f, 0.25f}},
                  {{0, 300}, {0.5f, 0.5f, 0.5f}},
                  {{270, -800}, {0.75f, 0.75f, 0.75f}},
                  {{538, 0}, Colors::KWhite}});
}

// Premultiplying clears what is transparent, so there each part of a large picture prepares its own columns and no
// colours are lent to transparent pixels. Without it, the part that ends last lends them across the whole.
TEST_P(RendererTest, APictureMadeInPartsIsPreparedPartByPart) {
    const auto shaded = std::make_shared<ShadedSprite>(128);
    AddSprite(Vec3(0), {1080, 1920}, shaded);
    mApplication.Capture();
    ASSERT_GT(shaded->columns, 1);
    EXPECT_EQ(shaded->finishes, GetRenderer().Resources().isSoftware ? 1 : 0);
    ExpectColors({{{-270, -500}, {0.125f, 0.125f, 0.125f}},
                  {{0, 300}, {0.25f, 0.25f, 0.25f}},
                  {{270, -800}, {0.375f, 0.375f, 0.375f}},
                  {{538, 0}, {0.5f, 0.5f, 0.5f}}});
}

TEST_P(RendererTest, ArtMadeReadyWhileHiddenShowsAtItsSizeAtOnce) {
    const Ref<Node> hint = Node::Create("hint", mCanvas);
    AddSprite(Vec3(0), {600, 600}, mSprite)->GetNode().SetParent(hint, Engine::TKeep::ELocal);
    hint->SetActive(false);
    // Art made ready waits for its parent to show, as in a pool.
    const Ref<Node> pooled = Node::Create("pooled");
    pooled->SetActive(false);
    const Ref<Node> inPool = Node::Create("hint in pool", pooled);
    const auto other = std::make_shared<HalvedSprite>();
    AddSprite(Vec3(0), {600, 600}, other)->GetNode().SetParent(inPool, Engine::TKeep::ELocal);
    inPool->SetActive(false);

    Engine::SpriteCache& sprites = GetRenderer().Resources().sprites;
    const auto drawFrame = [&] {
        Engine::MakeArtReady(*hint);
        Engine::MakeArtReady(*inPool);
        GetRenderer().DrawFrame();
    };
    drawFrame();
    EXPECT_EQ(sprites.StandInsOfFrame(), 0);
    EXPECT_TRUE(GetRenderer().Resources().drawList.Calls().empty());
    sprites.WaitForWorkers();
    drawFrame();
    EXPECT_EQ(mSprite->count, 1);
    EXPECT_EQ(mSprite->lastWidth, 300);
    EXPECT_EQ(other->count, 0);

    const int64_t rasters = sprites.RastersMade();
    hint->SetActive(true);
    GetRenderer().DrawFrame();
    EXPECT_EQ(sprites.StandInsOfFrame(), 0);
    EXPECT_EQ(sprites.RastersMade(), rasters);
    ExpectColors({{{-100, 0}, Colors::KRed}, {{100, 0}, Colors::KBlue}});
    EXPECT_EQ(mSprite->count, 1);
}

TEST_P(RendererTest, AFrameCountsThePicturesThatAStandInShows) {
    mSprite->stallsFromWidth = 500;
    AddSprite(Vec3(0), {1080, 1920}, mSprite);
    GetRenderer().DrawFrame();
    EXPECT_EQ(GetRenderer().Resources().sprites.StandInsOfFrame(), 1);

    mSprite->release.release();
    GetRenderer().Resources().sprites.WaitForWorkers();
    GetRenderer().DrawFrame();
    EXPECT_EQ(GetRenderer().Resources().sprites.StandInsOfFrame(), 0);
    EXPECT_EQ(GetRenderer().Resources().sprites.RastersMade(), 2);
}

// As a window that opens before its art is made: the window keeps the last whole frame for a few frames while the
// workers make the art, and only then shows what stands in; a picture whose size changes a little is drawn at once.
// Where the art comes in time, the next frame does not wait for its beat.
TEST_P(RendererTest, AFrameThatMissesArtKeepsTheLastWholeOneForAMoment) {
    const Ref<Image> shown = AddSprite(Vec3(0), {400, 400}, mSprite);
    mApplication.Capture();
    Engine::Renderer& renderer = GetRenderer();
    renderer.NotePresented();
    const Bitmap whole = renderer.ReadScreen();

    const auto opening = std::make_shared<HalvedSprite>();
    opening->stallsFromWidth = 500;
    AddSprite({0, 600, 0}, {1080, 600}, opening);
    for (int frame = 0; frame < 3; ++frame) {
        renderer.DrawFrame();
        EXPECT_GT(renderer.Resources().sprites.MissingAreaOfFrame(), 0);
        EXPECT_FALSE(renderer.HasUnpresentedFrame()) << "frame " << frame;
    }
    EXPECT_EQ(LargestDifference(renderer.ReadScreen(), whole), 0);
    renderer.DrawFrame();
    EXPECT_TRUE(renderer.HasUnpresentedFrame());
    renderer.NotePresented();

    // What is made later, as where a page is given up, is not held up.
    opening->stallsFromWidth = INT_MAX;
    opening->release.release();
    renderer.Resources().sprites.WaitForWorkers();
    renderer.DrawFrame();
    EXPECT_EQ(renderer.Resources().sprites.StandInsOfFrame(), 0);
    EXPECT_TRUE(renderer.HasUnpresentedFrame());
    renderer.NotePresented();

    shown->GetNode().SetSize({440, 440});
    renderer.DrawFrame();
    EXPECT_EQ(renderer.Resources().sprites.StandInsOfFrame(), 1);
    EXPECT_EQ(renderer.Resources().sprites.MissingAreaOfFrame(), 0);
    EXPECT_TRUE(renderer.HasUnpresentedFrame());
    renderer.Resources().sprites.WaitForWorkers();
    renderer.DrawFrame();
    renderer.NotePresented();

    // The frame after one that was kept back begins as soon as its art is made.
    const auto later = std::make_shared<HalvedSprite>();
    later->stallsFromWidth = 500;
    AddSprite({0, -600, 0}, {1080, 600}, later);
    renderer.DrawFrame();
    EXPECT_FALSE(renderer.HasUnpresentedFrame());
    later->stallsFromWidth = INT_MAX;
    later->release.release();
    const int64_t madeBefore = renderer.Resources().sprites.RastersMade();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_LT(renderer.AwaitNextFrame(start + std::chrono::seconds(30)), start + std::chrono::seconds(10));
    // What was made meanwhile is in the texture pages already, so that the frame need not take it in first.
    EXPECT_FALSE(renderer.Resources().sprites.HasWork());
    EXPECT_GT(renderer.Resources().sprites.RastersMade(), madeBefore);
    renderer.DrawFrame();
    EXPECT_EQ(renderer.Resources().sprites.StandInsOfFrame(), 0);
    EXPECT_TRUE(renderer.HasUnpresentedFrame());
}

// A small picture or a label that appears in a frame that is shown is made at once, on the main thread; one that
// appears with a window whose art is missing, in a frame that is kept back, is left to the workers, which make it
// while the window waits, and the next frame shows it.
TEST_P(RendererTest, ASmallPictureIsMadeAtOnceUnlessTheFrameIsKeptBack) {
    AddSprite(Vec3(0), {400, 400}, mSprite);
    mApplication.Capture();
    Engine::Renderer& renderer = GetRenderer();
    Engine::SpriteCache& sprites = renderer.Resources().sprites;
    const Engine::GlyphCache& glyphs = renderer.Resources().glyphs;
    renderer.NotePresented();
    const auto addLabel = [&](Vec3 position, std::string text) {
        const Ref<Node> node = Node::Create("label", mCanvas);
        node->SetLocalPosition(position);
        node->SetSize({400, 80});
        node->Add<Text>()->SetText(std::move(text));
    };

    const auto appearing = std::make_shared<HalvedSprite>();
    AddSprite({300, 300, 0}, {100, 100}, appearing);
    addLabel({-300, 300, 0}, "Wavy");
    int64_t glyphsMade = glyphs.RastersMade();
    renderer.DrawFrame();
    EXPECT_EQ(appearing->count, 1);
    EXPECT_EQ(appearing->lastThread.load(), std::this_thread::get_id());
    EXPECT_EQ(glyphs.RastersMade(), glyphsMade + 4);
    EXPECT_EQ(sprites.StandInsOfFrame(), 0);
    EXPECT_TRUE(renderer.HasUnpresentedFrame());
    renderer.NotePresented();

    const auto opening = std::make_shared<HalvedSprite>();
    opening->stallsFromWidth = 500;
    AddSprite({0, 600, 0}, {1080, 600}, opening);
    const auto withIt = std::make_shared<HalvedSprite>();
    AddSprite({-300, 600, 0}, {100, 100}, withIt);
    addLabel({300, 600, 0}, "tides");
    const int64_t made = sprites.RastersMade();
    glyphsMade = glyphs.RastersMade();
    renderer.DrawFrame();
    EXPECT_FALSE(renderer.HasUnpresentedFrame());
    EXPECT_EQ(sprites.RastersMade(), made);
    EXPECT_EQ(glyphs.RastersMade(), glyphsMade);
    opening->stallsFromWidth = INT_MAX;
    opening->release.release();
    sprites.WaitForWorkers();
    EXPECT_EQ(withIt->count, 1);
    EXPECT_NE(withIt->lastThread.load(), std::this_thread::get_id());
    renderer.DrawFrame();
    EXPECT_EQ(glyphs.RastersMade(), glyphsMade + 5);
    EXPECT_EQ(sprites.StandInsOfFrame(), 0);
    EXPECT_TRUE(renderer.HasUnpresentedFrame());
}

// As a window that opens with much art: where taking it in gives up a page, here the small first one, its pictures are
// drawn from it until a worker has made them again, rather than all made again in the frame that shows the window.
TEST_P(RendererTest, AFrameThatShowsAWindowMovesThePicturesOfAPageGivenUpOnAWorker) {
    AddSprite(Vec3(0), {100, 100}, mSprite);
    mApplication.Capture();
    Engine::Renderer& renderer = GetRenderer();
    Engine::SpriteCache& sprites = renderer.Resources().sprites;
    renderer.NotePresented();
    const int made = mSprite->count;

    // Two pictures that share a page, but not the first one.
    std::vector<std::shared_ptr<HalvedSprite>> opening;
    for (const float y : {-500.0f, 500.0f}) {
        opening.push_back(std::make_shared<HalvedSprite>());
        opening.back()->stallsFromWidth = 600;
        AddSprite({0, y, 0}, {1400, 1400}, opening.back());
    }
    renderer.DrawFrame();
    EXPECT_FALSE(renderer.HasUnpresentedFrame());
    for (const auto& sprite : opening) {
        sprite->stallsFromWidth = INT_MAX;
        sprite->release.release();
    }
    sprites.WaitForWorkers();
    renderer.DrawFrame();
    EXPECT_EQ(sprites.StandInsOfFrame(), 0);
    sprites.WaitForWorkers();
    EXPECT_EQ(mSprite->count, made + 1);
    EXPECT_NE(mSprite->lastThread, std::this_thread::get_id());
    renderer.DrawFrame();
    ExpectColors({{{-20, 0}, Colors::KRed}, {{20, 0}, Colors::KBlue}, {{-200, 500}, Colors::KRed}});
}

// As when a window opens with art that another showed at a near size: its own size is ordered at once, where a
// tweened picture would first wait to see whether its size settles.
TEST_P(RendererTest, APictureAtRestIsMadeAtItsOwnSizeInTheNextFrame) {
    const Ref<Image> image = AddSprite(Vec3(0), {400, 400}, mSprite);
    mApplication.Capture();
    image->GetNode().SetSize({500, 500});
    GetRenderer().DrawFrame();
    GetRenderer().Resources().sprites.WaitForWorkers();
    GetRenderer().DrawFrame();
    EXPECT_EQ(GetRenderer().Resources().sprites.StandInsOfFrame(), 0);
    EXPECT_EQ(mSprite->lastWidth, 250);
}

// As a window that opens with art that another shows at a near size: a picture that has just appeared is made at its
// own size at once, where one that changes its size, as in a tween, first waits to see whether its size settles.
TEST_P(RendererTest, APictureThatHasJustAppearedIsMadeAtItsOwnSizeAtOnce) {
    AddSprite(Vec3(0), {400, 400}, mSprite);
    mApplication.Capture();
    Node& smaller = AddSprite({0, 600, 0}, {400, 400}, mSprite)->GetNode();
    smaller.SetLocalScale(0.7f);
    Engine::SpriteCache& sprites = GetRenderer().Resources().sprites;
    GetRenderer().DrawFrame();
    sprites.WaitForWorkers();
    GetRenderer().DrawFrame();
    EXPECT_EQ(sprites.StandInsOfFrame(), 0);
    const int made = mSprite->count;

    smaller.SetLocalScale(0.5f);
    GetRenderer().DrawFrame();
    sprites.WaitForWorkers();
    GetRenderer().DrawFrame();
    EXPECT_EQ(sprites.StandInsOfFrame(), 1);
    EXPECT_EQ(mSprite->count, made);
}

// Where the last frame showed stand-ins, as a window that has just opened does, a frame takes in all that the workers
// have made, however long that takes, since each raster that it leaves keeps a stand-in for a frame more.
TEST_P(RendererTest, AFrameAfterOneWithStandInsTakesInAllThatIsMade) {
    Engine::SpriteCache& sprites = GetRenderer().Resources().sprites;
    sprites.SetTimeOfFrame({});
    for (const float x : {-300.0f, 0.0f, 300.0f}) AddSprite({x, 0, 0}, {500, 500}, std::make_shared<HalvedSprite>());
    GetRenderer().DrawFrame();
    EXPECT_EQ(sprites.StandInsOfFrame(), 3);
    sprites.WaitForWorkers();
    GetRenderer().DrawFrame();
    EXPECT_EQ(sprites.StandInsOfFrame(), 0);
}

// As the cards of a carousel, drawn smaller than laid out: each size is ordered in the frame that first shows it,
// though none is at rest, since they are different pictures and not one picture passing through sizes.
TEST_P(RendererTest, OnePictureShownAtSeveralScalesOrdersEachSizeAtOnce) {
    // The window's first frame orders all that it wants.
    mApplication.Capture();
    for (const float scale : {0.4f, 0.55f, 0.75f}) {
        AddSprite(Vec3(0), {1000, 1000}, mSprite)->GetNode().SetLocalScale(scale);
    }
    GetRenderer().DrawFrame();
    GetRenderer().Resources().sprites.WaitForWorkers();
    GetRenderer().DrawFrame();
    EXPECT_EQ(GetRenderer().Resources().sprites.StandInsOfFrame(), 0);
}

// As the page behind a tab: its art is made while it is hidden, so that it is drawn in full in its first frame, and
// what would not be shown with it is not made.
TEST_P(RendererTest, ArtAheadIsMadeForAHiddenSubtreeAsItWillBeShown) {
    const Ref<Node> page = Node::Create("page", mCanvas);
    page->SetSize({1080, 1920});
    AddImage(page, Vec3(0), {1080, 1920})->SetSprite(mSprite);
    AddImage(page, {0, 300, 0}, {100, 100})->SetSprite(std::make_shared<HalvedSprite>());
    const auto hidden = std::make_shared<HalvedSprite>();
    const Ref<Image> hiddenImage = AddImage(page, {0, -300, 0}, {100, 100});
    hiddenImage->SetSprite(hidden);
    hiddenImage->GetNode().SetActive(false);
    page->SetActive(false);

    Engine::PrepareArtAhead(*page);
    Engine::SpriteCache& sprites = GetRenderer().Resources().sprites;
    for (int frame = 0; frame < KFramesOfArtAhead; ++frame) {
        GetRenderer().DrawFrame();
        sprites.WaitForWorkers();
    }
    EXPECT_FALSE(page->IsActive());
    EXPECT_EQ(sprites.RastersMadeAhead(), 2);
    EXPECT_EQ(hidden->count, 0);

    const int64_t rasters = sprites.RastersMade();
    page->SetActive(true);
    GetRenderer().DrawFrame();
    EXPECT_EQ(sprites.StandInsOfFrame(), 0);
    EXPECT_EQ(sprites.RastersMade(), rasters);
    EXPECT_EQ(mSprite->lastWidth, 540);
    EXPECT_EQ(hidden->count, 0);
}

// Art that is not drawn yet would be given up at once beyond the texture budget, or push out what is drawn.
TEST_P(RendererTest, ArtAheadStaysWithinTheTextureBudget) {
    AddSprite({0, 300, 0}, {100, 100}, std::make_shared<HalvedSprite>());
    const Ref<Node> page = Node::Create("page", mCanvas);
    AddImage(page, Vec3(0), {1080, 1920})->SetSprite(mSprite);
    const auto small = std::make_shared<HalvedSprite>();
    AddImage(page, {0, -300, 0}, {100, 100})->SetSprite(small);
    page->SetActive(false);
    Engine::TexturePages& pages = GetRenderer().Resources().pages;
    GetRenderer().DrawFrame();
    const int64_t bytes = pages.Bytes();
    pages.SetBudget(bytes);

    Engine::PrepareArtAhead(*page);
    for (int frame = 0; frame < KFramesOfArtAhead; ++frame) {
        GetRenderer().DrawFrame();
        GetRenderer().Resources().sprites.WaitForWorkers();
    }
    // The small one finds room on the page that is there.
    EXPECT_EQ(GetRenderer().Resources().sprites.RastersMadeAhead(), 1);
    EXPECT_EQ(small->count, 1);
    EXPECT_EQ(pages.Bytes(), bytes);
}

// A picture that would only be given up once made is not made at all, rather than again in every pass over the page.
TEST_P(RendererTest, ArtAheadThatWouldFindNoRoomIsNotMade) {
    // Half of the first page, which is what the budget allows.
    AddSprite({0, 500, 0}, {2000, 1000}, std::make_shared<HalvedSprite>());
    const Ref<Node> page = Node::Create("page", mCanvas);
    const auto tooLarge = std::make_shared<HalvedSprite>();
    AddImage(page, Vec3(0), {1600, 1100})->SetSprite(tooLarge);
    page->SetActive(false);
    Engine::TexturePages& pages = GetRenderer().Resources().pages;
    for (int frame = 0; frame < 2; ++frame) {
        GetRenderer().DrawFrame();
        GetRenderer().Resources().sprites.WaitForWorkers();
    }
    pages.SetBudget(pages.Bytes());

    Engine::PrepareArtAhead(*page);
    for (int frame = 0; frame < KFramesOfArtAhead; ++frame) {
        GetRenderer().DrawFrame();
        GetRenderer().Resources().sprites.WaitForWorkers();
    }
    EXPECT_EQ(tooLarge->count, 0);
}

// A tap that follows at once finds the workers free for the window that it opens.
TEST_P(RendererTest, ArtAheadWaitsUntilTheScreenHasRestedAMoment) {
    const Ref<Node> page = Node::Create("page", mCanvas);
    AddImage(page, Vec3(0), {100, 100})->SetSprite(mSprite);
    page->SetActive(false);
    Engine::PrepareArtAhead(*page);
    for (int frame = 0; frame < 10; ++frame) GetRenderer().DrawFrame();
    GetRenderer().Resources().sprites.WaitForWorkers();
    EXPECT_EQ(mSprite->count, 0);
}

// As the pages of a screen that another scene has hidden whole.
TEST_P(RendererTest, NoArtIsMadeAheadForASubtreeHiddenWithItsParent) {
    const Ref<Node> screen = Node::Create("screen", mCanvas);
    const Ref<Node> page = Node::Create("page", screen);
    AddImage(page, Vec3(0), {100, 100})->SetSprite(mSprite);
    page->SetActive(false);
    screen->SetActive(false);

    Engine::PrepareArtAhead(*page);
    for (int frame = 0; frame < KFramesOfArtAhead; ++frame) {
        GetRenderer().DrawFrame();
        GetRenderer().Resources().sprites.WaitForWorkers();
    }
    EXPECT_EQ(mSprite->count, 0);
}

// Art made ahead must not hold up the art of a window that has just opened, nor that the art of a frame that waits.
TEST(RasterWorkersTest, JobsBeginByUrgencyWhateverTheOrderOfSubmitting) {
    using Engine::RasterWorkers;
    Engine::RasterWorkers workers;
    std::counting_semaphore<> release{0};
    std::vector<std::future<Bitmap>> busy;
    for (int thread = 0; thread < Engine::RasterWorkers::ThreadCount(); ++thread) {
        busy.push_back(workers.Submit(std::packaged_task<Bitmap()>([&release] {
            release.acquire();
            return Bitmap{};
        })));
    }
    std::mutex mutex;
    std::vector<std::string> done;
    const auto noting = [&](std::string name) {
        return std::packaged_task<Bitmap()>([&, name] {
            const std::scoped_lock lock(mutex);
            done.push_back(name);
            return Bitmap{};
        });
    };
    std::future<Bitmap> ahead = workers.Submit(noting("ahead"), RasterWorkers::TUrgency::EAhead);
    std::future<Bitmap> drawn = workers.Submit(noting("drawn"));
    std::future<Bitmap> awaited = workers.Submit(noting("awaited"), RasterWorkers::TUrgency::EAwaited);
    std::future<Bitmap> drawnLater = workers.Submit(noting("drawn later"));
    // One worker takes them all, so that they end in the order in which they begin.
    release.release(1);
    for (const std::future<Bitmap>* job : {&awaited, &drawn, &drawnLater, &ahead}) job->wait();
    release.release(RasterWorkers::ThreadCount());
    EXPECT_EQ(done, (std::vector<std::string>{"awaited", "drawn", "drawn later", "ahead"}));
}

// So that the art of a window, ordered all at once, is all done soonest.
TEST(RasterWorkersTest, OfJobsEquallyUrgentTheLongestBeginsFirst) {
    Engine::RasterWorkers workers;
    std::counting_semaphore<> release{0};
    std::atomic<int> started = 0;
    std::vector<std::future<Bitmap>> busy;
    for (int thread = 0; thread < Engine::RasterWorkers::ThreadCount(); ++thread) {
        busy.push_back(workers.Submit(std::packaged_task<Bitmap()>([&] {
            ++started;
            release.acquire();
            return Bitmap{};
        })));
    }
    while (started < Engine::RasterWorkers::ThreadCount()) std::this_thread::yield();
    std::mutex mutex;
    std::vector<int64_t> done;
    std::vector<std::future<Bitmap>> jobs;
    for (const int64_t cost : {10, 1000, 100, 1000, 1}) {
        jobs.push_back(workers.Submit(std::packaged_task<Bitmap()>([&, cost] {
                                          const std::scoped_lock lock(mutex);
                                          done.push_back(cost);
                                          return Bitmap{};
                                      }),
                                      Engine::RasterWorkers::TUrgency::EUsual, cost));
    }
    // One worker takes them all, so that they end in the order in which they begin.
    release.release(1);
    for (const std::future<Bitmap>& job : jobs) job.wait();
    release.release(Engine::RasterWorkers::ThreadCount());
    EXPECT_EQ(done, (std::vector<int64_t>{1000, 1000, 100, 10, 1}));
}

TEST_P(RendererTest, LargeArtIsMadeOnePictureAtATime) {
    const auto first = std::make_shared<HalvedSprite>();
    const auto second = std::make_shared<HalvedSprite>();
    first->stallsFromWidth = second->stallsFromWidth = 1000;
    AddSprite({-540, 0, 0}, {2160, 2160}, first);
    AddSprite({540, 0, 0}, {2160, 2160}, second);
    const auto stalls = [&] { return first->stalled + second->stalled; };
    // The workers start when the system lets them, so this waits for the first to be held, then gives the other
    // as many frames as it would need to be held too.
    for (int frame = 0; frame < 10'000 && stalls() == 0; ++frame) DrawFrameAndPause();
    for (int frame = 0; frame < 20; ++frame) DrawFrameAndPause();
    EXPECT_EQ(stalls(), 1);

    first->release.release();
    second->release.release();
    mApplication.Capture();
    EXPECT_EQ(first->lastWidth, 1080);
    EXPECT_EQ(second->lastWidth, 1080);
}

TEST_P(RendererTest, PicturesShareACallAcrossOthersOnlyWhereTheyDoNotOverlap) {
    AddSprite({-300, 800, 0}, {100, 100}, mSprite);
    AddSprite(Vec3(0), {8000, 1300}, std::make_shared<HalvedSprite>());  // Large enough for a page of its own.
    AddSprite({300, 800, 0}, {100, 100}, mSprite);
    GetRenderer().DrawExactFrame();
    EXPECT_EQ(GetRenderer().Resources().drawList.Calls().size(), 2u);

    AddSprite({200, 0, 0}, {100, 100}, mSprite);
    ExpectColors({{{180, 0}, Colors::KRed}, {{300, 0}, Colors::KBlue}});
    EXPECT_EQ(GetRenderer().Resources().drawList.Calls().size(), 3u);
}

TEST_P(RendererTest, TextureMemoryStaysWithinItsBudget) {
    constexpr int64_t KBudget = 40 << 20;  // The small shared page and four of the large pictures.
    Engine::TexturePages& pages = GetRenderer().Resources().pages;
    pages.SetBudget(KBudget);
    AddSprite(Vec3(0), {100, 100}, mSprite);
    const Ref<Image> changing = AddSprite({0, 900, 0}, {1400, 1400}, nullptr);
    for (int picture = 0; picture < 40; ++picture) {
        changing->SetSprite(std::make_shared<HalvedSprite>());
        GetRenderer().DrawExactFrame();
    }
    ExpectColors({{{-20, 0}, Colors::KRed}, {{300, 900}, Colors::KBlue}});
    EXPECT_LE(pages.Bytes(), KBudget);
}

TEST_P(RendererTest, NewPicturesTakeTheRowsOfOldOnesRatherThanAPageBeyondTheBudget) {
    constexpr int64_t KFirstPageBytes = 4 << 20;
    Engine::TexturePages& pages = GetRenderer().Resources().pages;
    pages.SetBudget(2 * KFirstPageBytes);
    AddSprite({-300, 600, 0}, {100, 100}, mSprite);
    AddImage(mCanvas, {300, 600, 0}, {100, 100});
    const Ref<Image> changing = AddSprite({0, -300, 0}, {800, 800}, nullptr);
    for (int picture = 0; picture < 20; ++picture) {
        changing->SetSprite(std::make_shared<HalvedSprite>());
        GetRenderer().DrawExactFrame();
    }
    ExpectColors({{{-320, 600}, Colors::KRed},
                  {{-280, 600}, Colors::KBlue},
                  {{300, 600}, Colors::KWhite},
                  {{-200, -300}, Colors::KRed},
                  {{200, -300}, Colors::KBlue}});
    // No large page was made.
    EXPECT_LT(pages.Bytes(), 2 * KFirstPageBytes);
    // What every frame draws keeps its place.
    EXPECT_EQ(mSprite->count, 1);
}

// A stage in perspective and the canvas over it keep to pages of their own kinds, so that each is drawn from one page;
// beyond the budget a picture takes room on a page of the other kind rather than a new page, and the pages of a kind
// that no frame draws any more are given up within the budget too.
TEST_P(RendererTest, PicturesInPerspectiveAndFlatOnesKeepToPagesOfTheirKind) {
    Engine::TexturePages pages(GetRenderer().Target());
    constexpr int KSide = 200;
    const Engine::Bitmap picture{KSide, KSide, Engine::Pixels(int64_t{KSide} * KSide * Bitmap::KPixelBytes, UINT8_MAX)};
    pages.BeginFrame();
    Engine::Tile flat = pages.Add(picture);
    Engine::Tile deep = pages.Add(picture, Engine::TPageKind::EPerspective);
    Engine::Tile otherFlat = pages.Add(picture);
    const Engine::TexturePage* flatPage = &pages.Use(flat);
    const Engine::TexturePage* deepPage = &pages.Use(deep);
    EXPECT_NE(flatPage, deepPage);
    EXPECT_EQ(&pages.Use(otherFlat), flatPage);

    pages.SetBudget(pages.Bytes());
    const int64_t pagesAdded = pages.PagesAdded();
    std::vector<Engine::Tile> more;
    bool isAnyOnDeepPage = false;
    for (int count = 0; count < 40; ++count) {
        more.push_back(pages.Add(picture));
        isAnyOnDeepPage |= &pages.Use(more.back()) == deepPage;
    }
    EXPECT_EQ(pages.PagesAdded(), pagesAdded);
    EXPECT_TRUE(isAnyOnDeepPage);

    pages.SetBudget(Engine::TexturePages::KDefaultBudget);
    for (int frame = 0; frame < 60 && deep.IsThere(); ++frame) {
        pages.BeginFrame();
        pages.Use(flat);
    }
    EXPECT_FALSE(deep.IsThere());
    EXPECT_TRUE(flat.IsThere());
}

TEST_P(RendererTest, APageGivenUpWhileNoFrameIsDrawnGivesItsMemoryBack) {
#ifdef QUELLSTAR_SANITIZED
    GTEST_SKIP() << "the sanitizers' allocator keeps freed memory aside and does not count the heap as malloc does";
#endif
    // The heap that is in use, with the large blocks that are mapped one by one.
    const auto heapBytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
    };
    Engine::TexturePages& pages = GetRenderer().Resources().pages;
    SDL_Renderer* target = GetRenderer().Target();
    // Too large to share a page.
    constexpr int KSide = 1200;
    constexpr int64_t KBitmapBytes = int64_t{KSide} * KSide * Bitmap::KPixelBytes;
    pages.BeginFrame();
    Engine::Tile tile = pages.Add({KSide, KSide, Engine::Pixels(KBitmapBytes, UINT8_MAX)});
    // It is the last that a frame draws from.
    const SDL_Color white{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
    const Engine::Rect uv = tile.uv;
    const std::array<SDL_Vertex, 3> corners{{{{0, 0}, white, {uv.min.x, uv.min.y}},
                                             {{100, 0}, white, {uv.max.x, uv.min.y}},
                                             {{0, 100}, white, {uv.max.x, uv.max.y}}}};
    SDL_RenderGeometry(target, pages.Use(tile).Texture(), corners.data(), 3, nullptr, 0);
    SDL_RenderPresent(target);
    uint32_t pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(target, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    const int64_t withPage = heapBytes();

    // The next frames draw nothing, as when the screen stays black between two scenes.
    pages.SetBudget(0);
    pages.BeginFrame();
    pages.BeginFrame();
    EXPECT_FALSE(tile.IsThere());
    EXPECT_LT(heapBytes(), withPage - KBitmapBytes / 2);
}

// Making a texture takes a GL driver that draws on the processor long, so one that a page gave up serves the next
// page of its size, as when a window that opens takes the place of the last; its old pixels never show.
TEST_P(RendererTest, APageOfTheSameSizeTakesOverTheTextureOfOneGivenUp) {
    Engine::TexturePages& pages = GetRenderer().Resources().pages;
    SDL_Renderer* target = GetRenderer().Target();
    // Too large to share a page, and a budget for one of them.
    constexpr int KSide = 1200;
    constexpr int64_t KBitmapBytes = int64_t{KSide} * KSide * Bitmap::KPixelBytes;
    pages.SetBudget(KBitmapBytes * 3 / 2);
    const auto pictureOf = [&](uint8_t red) {
        Engine::Pixels pixels(KBitmapBytes, UINT8_MAX);
        for (size_t pixel = 0; pixel < pixels.size(); pixel += Bitmap::KPixelBytes) pixels[pixel + 1] = red;
        return Bitmap{KSide, KSide, std::move(pixels)};
    };
    pages.BeginFrame();
    Engine::Tile first = pages.Add(pictureOf(UINT8_MAX));
    SDL_Texture* const texture = pages.Use(first).Texture();
    for (int frame = 0; frame < 3; ++frame) pages.BeginFrame();

    Engine::Tile second = pages.Add(pictureOf(0));
    EXPECT_FALSE(first.IsThere());
    ASSERT_EQ(pages.Use(second).Texture(), texture);
    const SDL_Color white{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
    const Engine::Rect uv = second.uv;
    const std::array<SDL_Vertex, 4> corners{{{{0, 0}, white, {uv.min.x, uv.max.y}},
                                             {{100, 0}, white, {uv.max.x, uv.max.y}},
                                             {{100, 100}, white, {uv.max.x, uv.min.y}},
                                             {{0, 100}, white, {uv.min.x, uv.min.y}}}};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(target, texture, corners.data(), 4, indices.data(), 6);
    std::array<uint8_t, 4> pixel{};
    const SDL_Rect middle{50, 50, 1, 1};
    SDL_RenderReadPixels(target, &middle, SDL_PIXELFORMAT_RGBA32, pixel.data(), sizeof pixel);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[0], UINT8_MAX);
}

TEST_P(RendererTest, LargePicturesBeyondTheBudgetSettleRatherThanPushEachOtherOut) {
    // A large page, which holds twelve of them in rows of three, a small one and a little more.
    constexpr int64_t KBudget = 24 << 20;
    constexpr int KFitting = 12;
    constexpr int KBanners = 14;
    Engine::TexturePages& pages = GetRenderer().Resources().pages;
    Engine::SpriteCache& sprites = GetRenderer().Resources().sprites;
    pages.SetBudget(KBudget);
    const auto settle = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            GetRenderer().DrawFrame();
            sprites.WaitForWorkers();
        }
    };
    for (int banner = 0; banner < KBanners; ++banner) {
        // The later ones come once the page is full of those on screen, and small pictures with them.
        if (banner == KFitting) {
            settle(10);
            AddSprite({-300, 800, 0}, {100, 100}, mSprite);
        }
        AddSprite({0, 600 - 90 * banner, 0}, {1080, 880}, std::make_shared<HalvedSprite>());
    }
    settle(10);
    const int64_t rasters = sprites.RastersMade();
    const int64_t pagesAdded = pages.PagesAdded();
    settle(20);
    EXPECT_EQ(sprites.RastersMade(), rasters);
    EXPECT_EQ(pages.PagesAdded(), pagesAdded);
    EXPECT_EQ(sprites.StandInsOfFrame(), 0);
    EXPECT_LE(pages.Bytes(), KBudget);
}

TEST_P(RendererTest, StretchedPicturesKeepTheirColoursUpToTheirEdges) {
    // The small one goes up whole, the large one in pieces.
    AddSprite({0, 400, 0}, {1000, 1000}, std::make_shared<HalvedSprite>(Engine::Edges{}, true));
    AddSprite({0, -500, 0}, {1000, 800}, std::make_shared<HalvedSprite>(Engine::Edges{}, true, Vec2(250, 200)));
    AddSprite({0, 930, 0}, {100, 100}, mSprite);
    ExpectColors({{{-498, 400}, Colors::KRed},
                  {{498, 400}, Colors::KBlue},
                  {{-250, 898}, Colors::KRed},
                  {{250, -98}, Colors::KBlue},
                  {{-498, -500}, Colors::KRed},
                  {{498, -500}, Colors::KBlue},
                  {{-250, -102}, Colors::KRed},
                  {{250, -898}, Colors::KBlue}});
}

TEST_P(RendererTest, TheOverlayLiesOverDetachedRootsOverCanvases) {
    struct Curtain : Component {
        void OnOverlay(Engine::Overlay& overlay) override {
            overlay.Draw(sprite, {{0, 0}, {1080, 960}}, Colors::KWhite, -1);
            overlay.Draw(sprite, {{0, 0}, {1080, 960}}, Colors::KBlack, 0);
        }
        SpritePtr sprite;
    };
    mCanvas->Add<Curtain>()->sprite = mSprite;
    AddImage(nullptr, Vec3(0), {200, 200}, Colors::KGreen);
    mCanvas->SetAsLastSibling();
    AddImage(mCanvas, Vec3(0), {400, 400});
    ExpectColors({{{50, -50}, Colors::KBlue}, {{50, 50}, Colors::KGreen}, {{150, 150}, Colors::KWhite}});
}

// Edges through the middle of pixels, smoothed pictures at odd places, turned and added ones: some move and some
// change colour between frames, which are drawn only where they differ.
TEST_P(RendererTest, AFrameDrawnWhereItDiffersLooksAsIfDrawnWhole) {
    // Its frames are cheap enough to draw whole otherwise.
    GetRenderer().Picture().SetTextureCost(0);
    AddSprite({1, 3, 0}, {801, 1201}, std::make_shared<HalvedSprite>(Engine::Edges{}, true));
    const Ref<Image> moving = AddSprite({-301, 500, 0}, {151, 99}, mSprite);
    const Ref<Image> turning = AddImage(mCanvas, {200, -400, 0}, {240, 120}, Colors::KGreen);
    const Ref<Image> glowing = AddImage(mCanvas, {-200, -700, 0}, {100, 100}, {0.5f, 0.2f, 0.1f, 1});
    glowing->SetBlend(Engine::TBlend::EAdd);
    AddImage(mCanvas, {0, 801, 0}, {1001, 3}, {1, 1, 1, 0.5f});

    for (int frame = 0; frame < 6; ++frame) {
        moving->GetNode().SetLocalPosition(-301 + 37.5f * frame, 500 - 3.25f * frame);
        turning->GetNode().SetLocalRotation({0, 0, 7.0f * frame});
        glowing->SetColor({0.5f, 0.1f * frame, 0.1f, 1});
        GetRenderer().DrawExactFrame();
        const Bitmap kept = GetRenderer().ReadScreen();
        EXPECT_LE(LargestDifference(kept, DrawnOnWindow()), 1) << "in frame " << frame;
    }
}

// Where an opaque picture covers a place that differs, what lies beneath it is not drawn there; where it covers only
// most of a large place, the rest is drawn on its own.
TEST_P(RendererTest, APlaceThatOpaqueArtCoversIsDrawnFromThatArtOn) {
    // Its frames are cheap enough to draw whole otherwise.
    GetRenderer().Picture().SetTextureCost(0);
    AddImage(mCanvas, Vec3(0), {1080, 1920}, {0.2f, 0.2f, 0.6f, 1});
    // Half under the opaque panel.
    AddSprite({-400, 0, 0}, {300, 300}, mSprite)->SetAlpha(0.5f);
    AddSprite(Vec3(0), {800, 600}, mSprite);
    const Ref<Image> moving = AddImage(mCanvas, {-200, 0, 0}, {300, 300}, {0, 1, 0, 0.5f});
    GetRenderer().DrawExactFrame();
    GetRenderer().DrawExactFrame();

    struct Step {
        float x;
        int64_t trianglesOnGl;  // Or none to count.
    };
    // On the panel over the faded picture, then out over its right edge and back.
    for (const Step step : {Step{-100, 4}, {240, 0}, {300, 0}, {260, 0}}) {
        moving->GetNode().SetLocalX(step.x);
        GetRenderer().DrawExactFrame();
        EXPECT_LE(LargestDifference(GetRenderer().ReadScreen(), DrawnOnWindow()), 1) << "at " << step.x;
        if (step.trianglesOnGl > 0 && !GetRenderer().Resources().isSoftware) {
            EXPECT_EQ(GetRenderer().Picture().TrianglesDrawn(), step.trianglesOnGl);
        }
    }
}

// As pictures that move to another page over two frames: the frames after those, in which only a few small pictures
// far apart in the draw order change, are drawn only where they are, but for the first, which puts the whole picture
// into the texture that keeps it.
TEST_P(RendererTest, AFrameAfterOneThatDifferedAllOverIsDrawnOnlyWhereItDiffers) {
    // Its frames are cheap enough to draw whole otherwise.
    GetRenderer().Picture().SetTextureCost(0);
    AddImage(mCanvas, Vec3(0), {1080, 1920}, {0.2f, 0.2f, 0.6f, 1});
    std::vector<Ref<Image>> pictures;
    for (int index = 0; index < 12; ++index) {
        pictures.push_back(AddSprite({-400 + 70 * index, -800 + 140 * index, 0}, {120, 120}, mSprite));
    }
    GetRenderer().DrawExactFrame();
    GetRenderer().DrawExactFrame();

    for (int frame = 0; frame < 2; ++frame) {
        for (const Ref<Image>& picture : pictures) {
            picture->GetNode().SetLocalPosition(picture->GetNode().LocalPosition() + Vec3(0, 20, 0));
        }
        GetRenderer().DrawExactFrame();
    }
    const int64_t whole = GetRenderer().Picture().TrianglesDrawn();
    for (const float green : {0.5f, 0.8f, 0.3f}) {
        pictures.front()->SetColor({1, green, 0.5f, 1});
        pictures.back()->SetColor({0.5f, green, 1, 1});
        GetRenderer().DrawExactFrame();
    }
    EXPECT_LE(LargestDifference(GetRenderer().ReadScreen(), DrawnOnWindow()), 1);
    if (!GetRenderer().Resources().isSoftware) {
        EXPECT_LT(GetRenderer().Picture().TrianglesDrawn(), whole / 2);
    }
}

// Where drawing the few places in which a frame differs into the kept picture, and that onto the window, would cost
// more than drawing all of it, as of a frame of few layers, all of it is drawn on the window.
TEST_P(RendererTest, ACheapFrameThatDiffersInAFewPlacesIsDrawnWhole) {
    AddImage(mCanvas, Vec3(0), {1080, 1920}, {0.2f, 0.2f, 0.6f, 1});
    const Ref<Image> picture = AddSprite({-200, 300, 0}, {120, 120}, mSprite);
    AddSprite({200, -300, 0}, {300, 300}, mSprite)->SetAlpha(0.5f);
    GetRenderer().DrawExactFrame();
    GetRenderer().DrawExactFrame();
    // The first frame drawn by regions puts the whole picture into the texture.
    struct Step {
        double cost;
        float green;
    };
    for (const Step step : {Step{1.3e6, 0.5f}, {0, 0.8f}, {0, 0.3f}}) {
        GetRenderer().Picture().SetTextureCost(step.cost);
        picture->SetColor({1, step.green, 0.5f, 1});
        GetRenderer().DrawExactFrame();
        EXPECT_LE(LargestDifference(GetRenderer().ReadScreen(), DrawnOnWindow()), 1);
    }
    if (GetRenderer().Resources().isSoftware) return;
    EXPECT_LT(GetRenderer().Picture().TrianglesDrawn(), TrianglesOfFrame());
    GetRenderer().Picture().SetTextureCost(1.3e6);
    picture->SetColor({1, 0.6f, 0.5f, 1});
    GetRenderer().DrawExactFrame();
    EXPECT_EQ(GetRenderer().Picture().TrianglesDrawn(), TrianglesOfFrame());
}

TEST_P(RendererTest, AFrameWhosePicturesChangeTheirOrderLooksAsIfDrawnWhole) {
    // Its frames are cheap enough to draw whole otherwise.
    GetRenderer().Picture().SetTextureCost(0);
    AddSprite({1, 3, 0}, {801, 1201}, std::make_shared<HalvedSprite>(Engine::Edges{}, true));
    std::vector<Ref<Image>> row;
    for (int index = 0; index < 8; ++index) {
        const Color color{0.1f * index, 0.3f, 1 - 0.1f * index, 0.6f};
        row.push_back(AddImage(mCanvas, {-350 + 100 * index, 40.0f * index - 100, 0}, {160, 160}, color));
    }
    Ref<Image> added;
    const auto nudge = [](const Ref<Image>& image) {
        image->GetNode().SetLocalPosition(image->GetNode().LocalPosition() + Vec3(13, -7, 0));
    };
    const std::function<void()> changes[] = {
        // The first and the last move, and those between them stay.
        [&] {
            nudge(row.front());
            nudge(row.back());
        },
        // Most of them move up in the order, as many as before.
        [&] { row.front()->GetNode().SetAsLastSibling(); },
        // One more comes between them, and goes again.
        [&] {
            added = AddImage(mCanvas, {30, 30, 0}, {90, 300}, Colors::KGreen);
            added->GetNode().SetSiblingIndex(row[4]->GetNode().SiblingIndex());
        },
        [&] { added->GetNode().DestroyAtOnce(); },
        // Two swap places, and one moves.
        [&] { row[2]->GetNode().SetSiblingIndex(row[5]->GetNode().SiblingIndex()); },
        [&] { nudge(row[6]); },
    };
    // The first is drawn whole on the window, and the second puts it into the kept picture.
    GetRenderer().DrawExactFrame();
    GetRenderer().DrawExactFrame();
    for (size_t change = 0; change < std::size(changes); ++change) {
        changes[change]();
        GetRenderer().DrawExactFrame();
        EXPECT_LE(LargestDifference(GetRenderer().ReadScreen(), DrawnOnWindow()), 1) << "after change " << change;
    }
}

TEST_P(RendererTest, AFrameThatShowsNothingNewIsNeitherDrawnNorPresented) {
    const Ref<Image> image = AddSprite(Vec3(0), {200, 200}, mSprite);
    Engine::Window& window = mApplication.GetWindow();
    GetRenderer().DrawExactFrame();
    window.Present();
    const Bitmap first = GetRenderer().ReadScreen();

    GetRenderer().DrawFrame();
    EXPECT_FALSE(GetRenderer().HasUnpresentedFrame());
    EXPECT_EQ(LargestDifference(GetRenderer().ReadScreen(), first), 0);

    image->GetNode().SetLocalPosition(100, 0);
    GetRenderer().DrawFrame();
    EXPECT_TRUE(GetRenderer().HasUnpresentedFrame());
    window.Present();
    EXPECT_FALSE(GetRenderer().HasUnpresentedFrame());

    // A window that was covered shows its picture again.
    GetRenderer().LoseWindow();
    GetRenderer().DrawFrame();
    EXPECT_TRUE(GetRenderer().HasUnpresentedFrame());
    ExpectColors({{{-60, 0}, Colors::KBlack}, {{60, 0}, Colors::KRed}});
}

}  // namespace
