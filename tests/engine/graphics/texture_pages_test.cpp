#include "engine/graphics/renderer/texture_pages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/graphics/renderer/renderer.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"

namespace {

using Engine::Bitmap;

constexpr int64_t KPageBytes = int64_t{2048} * 2048 * Bitmap::KPixelBytes;
constexpr int64_t KSmallPageBytes = int64_t{2048} * 1536 * Bitmap::KPixelBytes;
// A picture that shares a page beyond the budget and takes a row of its own, of which there are so many to a page.
constexpr glm::ivec2 KRowPicture{1100, 116};
constexpr int KRowsOfPage = 17;
constexpr int KRowsOfSmallPage = 12;

// The pages as the frames of a screen use them: each frame draws some pictures, and puts those that lost their place,
// or that are to move off a page being given up, on a page again, as the sprite cache does.
class TexturePagesTest : public testing::Test {
protected:
    struct Picture {
        Bitmap bitmap;
        Engine::Tile tile;
        Engine::TPageKind kind = Engine::TPageKind::EFlat;
        int timesAdded = 0;
    };

    static Picture Plain(int width, int height, Engine::TPageKind kind = Engine::TPageKind::EFlat) {
        return {{width, height, Engine::Pixels(size_t{Bitmap::KPixelBytes} * width * height, UINT8_MAX)}, {}, kind};
    }
    // So many of that size, each added in a frame that draws all that came before too.
    static std::vector<Picture> Plain(int count, int width, int height,
                                      Engine::TPageKind kind = Engine::TPageKind::EFlat) {
        std::vector<Picture> pictures;
        for (int index = 0; index < count; ++index) pictures.push_back(Plain(width, height, kind));
        return pictures;
    }
    static std::vector<Picture> Plain(int count, glm::ivec2 size, Engine::TPageKind kind = Engine::TPageKind::EFlat) {
        return Plain(count, size.x, size.y, kind);
    }
    static std::vector<Picture*> All(std::vector<Picture>& pictures) {
        std::vector<Picture*> all;
        for (Picture& picture : pictures) all.push_back(&picture);
        return all;
    }

    // Each of its own colour.
    static std::vector<Picture> Coloured(int count, glm::ivec2 size) {
        std::vector<Picture> pictures = Plain(count, size);
        for (size_t index = 0; index < pictures.size(); ++index) {
            Engine::Pixels& pixels = pictures[index].bitmap.pixels;
            for (size_t byte = 0; byte + 3 < pixels.size(); byte += Bitmap::KPixelBytes) {
                pixels[byte] = static_cast<uint8_t>(7 * index);
                pixels[byte + 1] = static_cast<uint8_t>(255 - 7 * index);
            }
        }
        return pictures;
    }

    Engine::TexturePages& Pages() { return mApplication.GetWindow().GetRenderer().Resources().pages; }
    SDL_Renderer* Renderer() { return mApplication.GetWindow().GetRenderer().Target(); }

    // Of the middle of a picture as its page holds it, drawn on the window one to one.
    uint32_t ShownColour(const Picture& picture) {
        SDL_Texture* texture = picture.tile.claim.lock()->page->Texture();
        glm::ivec2 size(0);
        SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
        const Vec2 middle = (picture.tile.uv.min + picture.tile.uv.max) / 2.0f * Vec2(size);
        const SDL_Rect texel{static_cast<int>(middle.x), static_cast<int>(middle.y), 1, 1};
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(Renderer(), texture, &texel, &corner);
        uint32_t pixel = 0;
        SDL_RenderReadPixels(Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        return pixel;
    }

    void DrawFrame(const std::vector<Picture*>& drawn, int64_t bytesOnOrder = 0) {
        Pages().BeginFrame();
        for (Picture* picture : drawn) {
            if (!Pages().KeepsInPlace(picture->tile)) {
                picture->tile = Pages().Add(picture->bitmap, picture->kind);
                ++picture->timesAdded;
            }
            Pages().Use(picture->tile);
        }
        Pages().EndFrame(bytesOnOrder);
    }

    Engine::Application mApplication{{.isHeadless = true, .windowSize = Vec2(540, 960)}};
};

// Beyond the budget a new picture takes the place of one that was not drawn lately, even in a row that others are still
// drawn from, rather than a page more.
TEST_F(TexturePagesTest, ANewPictureTakesThePlaceOfAnOldOneInARowThatIsStillDrawnFrom) {
    Pages().SetBudget(0);
    // The first page holds nine rows of ten.
    std::vector<Picture> pictures = Plain(90, 100, 100);
    DrawFrame(All(pictures));
    std::vector<Picture*> firstOfRows;
    for (size_t index = 0; index < pictures.size(); index += 10) firstOfRows.push_back(&pictures[index]);
    DrawFrame(firstOfRows);
    DrawFrame(firstOfRows);
    const int64_t pagesAdded = Pages().PagesAdded();

    Picture newcomer = Plain(100, 100);
    firstOfRows.push_back(&newcomer);
    DrawFrame(firstOfRows);
    EXPECT_EQ(Pages().PagesAdded(), pagesAdded);
    for (const Picture* picture : firstOfRows) EXPECT_TRUE(picture->tile.IsThere());
    EXPECT_EQ(std::ranges::count_if(pictures, [](const Picture& picture) { return !picture.tile.IsThere(); }), 1);
}

// As in a battle: a page that is least in use is given up, but where its pictures would find no other place it stays,
// rather than give way to a new page of its size that would take them.
TEST_F(TexturePagesTest, APageWhosePicturesHaveNowhereElseToGoStays) {
    Pages().SetBudget(0);
    // Beyond the budget the pages are smaller than others.
    std::vector<Picture> full = Plain(KRowsOfSmallPage, KRowPicture);
    std::vector<Picture> sparse = Plain(KRowsOfSmallPage, KRowPicture);
    std::vector<Picture> newest = Plain(KRowsOfSmallPage, KRowPicture);
    std::vector<Picture*> drawn = All(full);
    for (std::vector<Picture>* pictures : {&sparse, &newest}) {
        for (Picture* picture : All(*pictures)) drawn.push_back(picture);
        DrawFrame(drawn);
    }
    EXPECT_EQ(Pages().Bytes(), 3 * KSmallPageBytes);
    const int64_t pagesAdded = Pages().PagesAdded();

    // Only one picture of the middle page is drawn now, and the other pages have no room for it.
    drawn = All(full);
    drawn.push_back(&sparse.front());
    for (Picture* picture : All(newest)) drawn.push_back(picture);
    const Engine::Tile place = sparse.front().tile;
    for (int frame = 0; frame < 5; ++frame) DrawFrame(drawn);
    EXPECT_EQ(Pages().PagesAdded(), pagesAdded);
    EXPECT_EQ(sparse.front().tile.uv.min, place.uv.min);
    EXPECT_FALSE(sparse.front().tile.claim.lock()->page->IsLeaving());
}

// As the effects of a battle on a page of flat pictures, while the stage's page has pictures that are no longer drawn:
// a picture would be put back on its own page, and so made again in every other frame, were it to move for room that
// only pages of another kind have.
TEST_F(TexturePagesTest, APageWhosePicturesHaveRoomOnlyOnPagesOfAnotherKindStays) {
    Pages().SetBudget(0);
    std::vector<Picture> stage = Plain(KRowsOfSmallPage, KRowPicture, Engine::TPageKind::EPerspective);
    std::vector<Picture> full = Plain(KRowsOfSmallPage, KRowPicture);
    std::vector<Picture> sparse = Plain(KRowsOfSmallPage, KRowPicture);
    std::vector<Picture> newest = Plain(KRowsOfSmallPage, KRowPicture);
    std::vector<Picture*> drawn = All(stage);
    DrawFrame(drawn);
    for (std::vector<Picture>* pictures : {&full, &sparse, &newest}) {
        for (Picture* picture : All(*pictures)) drawn.push_back(picture);
        DrawFrame(drawn);
    }
    EXPECT_EQ(Pages().Bytes(), 4 * KSmallPageBytes);

    drawn = {&stage[0], &stage[1]};
    for (Picture* picture : All(full)) drawn.push_back(picture);
    drawn.push_back(&sparse.front());
    for (Picture* picture : All(newest)) drawn.push_back(picture);
    const Engine::Tile place = sparse.front().tile;
    for (int frame = 0; frame < 6; ++frame) DrawFrame(drawn);
    EXPECT_EQ(sparse.front().timesAdded, 1);
    EXPECT_EQ(sparse.front().tile.uv.min, place.uv.min);
    EXPECT_EQ(Pages().Bytes(), 4 * KSmallPageBytes);
}

// A page of the full size that is given up, whose pictures have no room elsewhere, gives way to a smaller one for them.
TEST_F(TexturePagesTest, ALargePageGivenUpGivesWayToASmallerOne) {
    // Within the budget the first page has the full size; beyond it the next is smaller.
    Pages().SetBudget(KPageBytes);
    std::vector<Picture> early = Plain(KRowsOfPage, KRowPicture);
    DrawFrame(All(early));
    EXPECT_EQ(Pages().Bytes(), KPageBytes);
    std::vector<Picture> later = Plain(KRowsOfSmallPage, KRowPicture);
    std::vector<Picture*> drawn = All(early);
    for (Picture* picture : All(later)) drawn.push_back(picture);
    DrawFrame(drawn);
    EXPECT_EQ(Pages().Bytes(), KPageBytes + KSmallPageBytes);

    // Two pictures of the large page are still drawn.
    drawn = All(later);
    drawn.push_back(&early[0]);
    drawn.push_back(&early[1]);
    for (int frame = 0; frame < 3; ++frame) DrawFrame(drawn);
    EXPECT_EQ(Pages().Bytes(), 2 * KSmallPageBytes);
    for (const Picture* picture : drawn) EXPECT_TRUE(picture->tile.IsThere());
}

// As in a battle, where pictures come and go on two pages of the stage: once what the frames draw from them fits on
// one, their pictures move to that one as they are, and the other page goes.
TEST_F(TexturePagesTest, TwoSharedPagesThatTheFramesDrawLittleFromBecomeOne) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(Renderer(), &info);
    if (std::string_view(info.name) != "opengl" || !SDL_GL_ExtensionSupported("GL_ARB_copy_image"))
        GTEST_SKIP() << "pictures are copied from page to page with GL";
    Pages().SetBudget(0);
    // Sixteen to a page, in one row.
    constexpr int KToAPage = 16;
    std::vector<Picture> pictures = Coloured(2 * KToAPage, {120, 1010});
    DrawFrame(All(pictures));
    EXPECT_EQ(Pages().Bytes(), 2 * KSmallPageBytes);
    std::vector<uint32_t> colours;
    for (const Picture& picture : pictures) colours.push_back(ShownColour(picture));

    // More than a quarter of each page, so that neither is given up, and together no more than one holds.
    std::vector<Picture*> drawn;
    for (int index = 0; index < 7; ++index) {
        drawn.push_back(&pictures[index]);
        drawn.push_back(&pictures[KToAPage + index]);
    }
    for (int frame = 0; frame < 3; ++frame) DrawFrame(drawn);
    EXPECT_EQ(Pages().Bytes(), KSmallPageBytes);
    for (const Picture* picture : drawn) {
        ASSERT_TRUE(picture->tile.IsThere());
        EXPECT_EQ(picture->timesAdded, 1);
        EXPECT_EQ(ShownColour(*picture), colours[picture - pictures.data()]);
    }
}

// So that a page left behind does not take room beside the art of what comes next.
TEST_F(TexturePagesTest, PagesThatAFrameDidNotDrawFromGoWhereWhatComesWouldExceedTheBudget) {
    // Too large to share a page.
    Picture large = Plain(1200, 1200);
    DrawFrame({&large});
    Pages().SetBudget(Pages().Bytes());
    DrawFrame({});
    EXPECT_TRUE(large.tile.IsThere());
    // The art that a frame has ordered counts while it is made.
    DrawFrame({}, 1);
    EXPECT_FALSE(large.tile.IsThere());

    // A page that is made beyond the budget takes the place of those that were not drawn lately at once.
    DrawFrame({&large});
    DrawFrame({});
    DrawFrame({});
    Picture next = Plain(1200, 1100);
    Pages().BeginFrame();
    next.tile = Pages().Add(next.bitmap);
    EXPECT_FALSE(large.tile.IsThere());
    EXPECT_TRUE(next.tile.IsThere());
}

// A picture that comes in after a frame was gathered, for the next frame to draw, keeps its page as that frame begins,
// even beyond the budget, where a page that no frame has drawn from yet would look idle.
TEST_F(TexturePagesTest, APictureTakenInBetweenFramesKeepsItsPage) {
    Picture drawn = Plain(1200, 1200);
    DrawFrame({&drawn});
    Pages().SetBudget(Pages().Bytes());
    Picture awaited = Plain(1200, 1100);
    awaited.tile = Pages().Add(awaited.bitmap);
    Pages().NoteTakenIn(awaited.tile);
    Pages().BeginFrame();
    EXPECT_TRUE(awaited.tile.IsThere());
}

}  // namespace
