/*
 * Loads drawings, atlases and models from small files written into a temporary overlay folder, and
 * checks the pixels, poses and errors that come of them. The fixture writes a square, a rig and an
 * arm model for all tests, and each test adds its own files before it loads them. Loaded sprites
 * are cached, so they are released before the same name is read with other contents. Drawings
 * count y downwards, while poses and slots count it upwards.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/art/drawing.h"
#include "engine/art/model.h"
#include "engine/art/sprite.h"
#include "engine/core/error.h"
#include "engine/resources/resource_files.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// $main has no value of its own: a palette must supply it, and loading the square without one is
// an error.
constexpr const char* KSquare = R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="$main"/></svg>)";
// The arm lies level, 60 long, along y = -50 of the drawing, which is 50 above the origin in a
// pose.
constexpr const char* KArmParts = R"(<svg viewBox="-100 -100 200 200" fill="#00ff00">
    <g id="arm"><rect x="0" y="-55" width="60" height="10"/></g></svg>)";
constexpr const char* KArmRig = R"(<Rig><Bone name="root"/><Bone name="arm" parent="root"/>
    <Clip name="raise" length="2">
      <Keys bone="arm" times="0 2" angle="0 -90" ease="linear"/>
      <Event name="start" time="0"/><Event name="end" time="2" value="1"/>
    </Clip></Rig>)";
// The hand is a bone that the rig lacks, added at the arm's tip. The frame box lies above the
// resting arm, so it shows paint only once the arm is raised.
constexpr const char* KArmModel = R"(<Model rig="test_arm">
    <Bone name="arm" pivot="0 -50"/><Bone name="hand" parent="arm" pivot="60 -50"/>
    <Frame name="above" box="-10 -100 20 20"/>
    <Clip name="vanish" length="1"><Keys bone="root" times="0" alpha="0"/></Clip></Model>)";

class Art : public testing::Test {
protected:
    Art() {
        ResourceFiles::SetOverlay(mFolder);
        // The observer writes to mErrors through this, so the destructor has to remove it before
        // the members go.
        SetErrorObserver([this](std::string_view error) { mErrors.emplace_back(error); });
        Write("art/test/parts/square.svg", KSquare);
        Write("models/rigs/test_arm.xml", KArmRig);
        Write("models/arm.svg", KArmParts);
        Write("models/arm.xml", KArmModel);
    }

    ~Art() override {
        // Sprites made from this test's overlay must leave the cache, or a later test could get
        // them under the same name.
        ReleaseUnusedSprites();
        SetErrorObserver({});
        ResourceFiles::SetOverlay({});
        std::filesystem::remove_all(mFolder);
    }

    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((mFolder / name).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is in the
        // file before anything loads it.
        std::ofstream(mFolder / name) << text;
    }

    // Pixels are four bytes, red, green, blue and alpha, row by row from the top. They are
    // returned as ints so that a failure prints numbers, not characters.
    static std::vector<int> PixelAt(const Bitmap& bitmap, int x, int y) {
        const auto pixel = bitmap.pixels.begin() + (y * bitmap.width + x) * 4;
        return {pixel, pixel + 4};
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    std::filesystem::path mFolder = std::filesystem::temp_directory_path() / ("art-test-" + std::to_string(getpid()));
    std::vector<std::string> mErrors;
};

TEST_F(Art, ADrawingStretchesAndLendsItsColourToTransparentNeighbours) {
    Write("art/test/half.svg", R"(<svg viewBox="10 10 20 20" data-border="1 2 3 4">
        <defs><rect id="left" width="10" height="20" fill="#ff8000"/></defs><use href="#left" x="10" y="10"/></svg>)");
    const SpritePtr sprite = LoadSprite("test/half");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Border(), (Edges{1, 2, 3, 4}));
    const Bitmap bitmap = sprite->Rasterise(40, 4);
    // The view box is 20 wide and is stretched to 40 pixels, so the left half fills columns 0 to
    // 19.
    EXPECT_THAT(PixelAt(bitmap, 19, 3), ElementsAre(255, 128, 0, 255));
    // Column 20 is fully transparent, yet carries the orange of its neighbour. Filtering between
    // the two then fades the orange out instead of mixing in black.
    EXPECT_THAT(PixelAt(bitmap, 20, 3), ElementsAre(255, 128, 0, 0));

    // For a premultiplied texture, which clears what is transparent, the same shows.
    const Bitmap clear = sprite->RasteriseClear(40, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 40; ++x) {
            const std::vector<int> lent = PixelAt(bitmap, x, y);
            if (lent[3] > 0) {
                EXPECT_EQ(PixelAt(clear, x, y), lent) << x << " " << y;
            } else {
                EXPECT_EQ(PixelAt(clear, x, y)[3], 0) << x << " " << y;
            }
        }
    }
}

// Columns side by side, of uneven widths, make the whole picture: edges, gradients in percent, strokes and what lets
// the ground through. The columns of the reader's raster may differ by a rounding of its own along an edge.
TEST_F(Art, ADrawingRasterisedInColumnsIsTheWholeDrawing) {
    // The literal needs its own delimiter, since url(#sky)" would end a plain raw string.
    Write("art/test/scene.svg", R"svg(<svg viewBox="0 0 300 150">
        <defs><linearGradient id="sky" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0%" stop-color="#204080"/>
        <stop offset="100%" stop-color="#ffb060"/></linearGradient>
        <radialGradient id="sun" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#ffffff"/>
        <stop offset="100%" stop-color="#ff8000" stop-opacity="0"/></radialGradient></defs>
        <rect x="10" y="5" width="280" height="120" rx="20" fill="url(#sky)"/>
        <circle cx="150" cy="70" r="60" fill="url(#sun)"/>
        <path d="M0 150 L95 40 L170 150 Z" fill="#103020" stroke="#80ff80" stroke-width="3"/>
        <ellipse cx="240" cy="100" rx="70" ry="30" fill="#4060ff" opacity="0.5" transform="rotate(-15 240 100)"/>
        </svg>)svg");
    const SpritePtr sprite = LoadSprite("test/scene");
    // Columns may be made one by one only for a sprite that says so.
    ASSERT_TRUE(sprite && sprite->MakesColumnsAlone());
    constexpr int KWidth = 333;
    constexpr int KHeight = 150;
    const Bitmap whole = sprite->Rasterise(KWidth, KHeight);

    Bitmap joined{KWidth, KHeight, Pixels(whole.pixels.size())};
    for (const auto& [left, end] : {std::pair(0, 100), std::pair(100, 211), std::pair(211, KWidth)}) {
        sprite->RasteriseColumns(left, end - left, joined);
    }
    // This comes once, after the last column, when the whole picture is there.
    sprite->FinishColumns(joined);

    int largest = 0;
    int differing = 0;
    for (size_t index = 0; index < whole.pixels.size(); ++index) {
        const int difference = std::abs(whole.pixels[index] - joined.pixels[index]);
        largest = std::max(largest, difference);
        differing += difference > 0 ? 1 : 0;
    }
    EXPECT_LE(largest, 3) << differing;
    // The vector holds 333 * 150 * 4 = 199800 bytes, so at most 199 of them may differ; the count
    // is of bytes, not of pixels.
    EXPECT_LE(differing, static_cast<int>(whole.pixels.size() / 1000));
}

// Shapes that end where they begin are handed to the rasteriser without their closings, which cost it much and change
// nothing there, and so are circles, ellipses and rectangles with round corners, as paths; closings that matter stay:
// those of outlines that end elsewhere, before a relative move, and before more lines.
TEST_F(Art, ADrawingLooksTheSameWithoutTheClosingsThatChangeNothing) {
    constexpr const char* KShapes = R"svg(
        <path fill="#3080ff" d="M20 50 C20 20 80 20 80 50 C80 80 20 80 20 50 Z M30 50 C30 40 45 40 45 50 C45 60 30 60 30 50z"/>
        <path fill="#ff8030" d="M100 10 L140 10 L120 40 Z m5 10 l20 0 l-10 15 z M150 10 L190 30 Z L170 60 Z"/>
        <g stroke="#1a1033" stroke-width="6"><path fill="#80ff80" d="M20 100 C20 70 80 70 80 100 C80 130 20 130 20 100 Z"/>
        <path fill="#ffff80" d="M100 80 L150 80 L125 130 Z M160 80 l30 0 a15 15 0 01-15 25 v5 h-5 L160 80 z"/></g>
        <circle cx="40" cy="132" r="15.3" fill="#ff3080" opacity="0.8"/>
        <ellipse cx="100" cy="130" rx="25" ry="12" fill="#30ff80" stroke="#101010" stroke-width="3"
          transform="rotate(15 100 130)"/>
        <circle cx="160" cy="130" r="12.5" fill="none" stroke="#ffffff" stroke-width="2" stroke-dasharray="2 3"/>
        <rect x="5.5" y="5" width="60" height="30" rx="10" fill="#8040ff" stroke="#000000" stroke-width="2"/>
        <rect x="120" y="5" width="20" height="50" ry="14" fill="#40c0ff"/>
        <rect x="170" y="5" width="20" height="20" fill="#ffffff"/>)svg";
    Write("art/test/closed.svg", fmt::format(R"(<svg viewBox="0 0 200 150">{}</svg>)", KShapes));
    const SpritePtr sprite = LoadSprite("test/closed");
    ASSERT_TRUE(sprite);
    // The same shapes as written, put straight into a Drawing without passing through the loader,
    // serve as the reference.
    const Drawing as = {fmt::format("<g>{}</g>", KShapes), {{0, 0}, {200, 150}}};
    const std::string& written = DrawnSprite::DrawingOf(*sprite).markup;
    // Both rings end where they begin, so both closings go; the two spaces show where the first
    // one stood.
    EXPECT_THAT(written,
                HasSubstr(R"(d="M20 50 C20 20 80 20 80 50 C80 80 20 80 20 50  M30 50 C30 40 45 40 45 50 C45 60 30)"));
    // The first Z stays because m5 10 counts from the point it returns to: 100 10 leads to 105 20,
    // but 120 40 would lead to 125 50. The Z before L170 60 stays for the same reason. The others
    // go even where the end lies elsewhere, as a fill without a stroke closes by itself.
    EXPECT_THAT(written, HasSubstr(R"(d="M100 10 L140 10 L120 40 Z m5 10 l20 0 l-10 15  M150 10 L190 30 Z L170 60 ")"));
    EXPECT_THAT(written, HasSubstr(R"(d="M20 100 C20 70 80 70 80 100 C80 130 20 130 20 100 ")"));
    // This path has a stroke, so the triangle keeps its Z, which draws the side from 125 130 back
    // to 100 80. The second shape returns to 160 80 by its own line and loses its z.
    EXPECT_THAT(written,
                HasSubstr(R"(d="M100 80 L150 80 L125 130 Z M160 80 l30 0 a15 15 0 01-15 25 v5 h-5 L160 80 ")"));
    EXPECT_THAT(written, Not(HasSubstr("<circle")));
    EXPECT_THAT(written, Not(HasSubstr("<ellipse")));
    EXPECT_THAT(written, Not(HasSubstr("rx=")));
    // A rectangle with sharp corners stays a rectangle.
    EXPECT_THAT(written, HasSubstr(R"(<rect x="170" y="5" width="20" height="20" fill="#ffffff">)"));

    // The second size stretches width and height unequally, by 1.665 and 1.133, so curves and
    // strokes are compared under distortion too.
    for (const glm::ivec2 size : {glm::ivec2(200, 150), glm::ivec2(333, 170)}) {
        const Bitmap seen = sprite->Rasterise(size.x, size.y);
        const Bitmap drawn = as.Rasterise(size.x, size.y);
        // The sizes are compared first, as std::equal reads as many bytes from the second picture
        // as the first one has.
        EXPECT_TRUE(seen.pixels.size() == drawn.pixels.size() &&
                    std::equal(seen.pixels.begin(), seen.pixels.end(), drawn.pixels.begin()))
            << size.x << " x " << size.y;
    }
}

TEST_F(Art, AnAtlasHoldsItsDerivedSprites) {
    Write("art/test/sprites.xml", R"(<Sprites>
        <Palette name="hot" main="#ff0000"/><Palette name="cold" main="#0000ff"/>
        <Each e="0 1" colour="hot cold"><Sprite name="tile_{e}" drawing="parts/square" palette="{colour}"/></Each>
        <Sprite name="both"><Layer sprite="tile_0"/><Layer sprite="/test/tile_1" at="8 8" scale="0.4"/></Sprite>
        <Sprite name="posed" model="arm" clip="raise" time="2" frame="above"/></Sprites>)");
    // The lists of Each are read in step, which gives tile_0 in hot and tile_1 in cold. The atlas
    // comes sorted by name and not as written: both, posed, tile_0, tile_1.
    const std::vector<SpritePtr> atlas = LoadAtlas("test");
    ASSERT_EQ(atlas.size(), 4u);
    // The very same sprite, not an equal one: the atlas and the single load share it.
    EXPECT_EQ(atlas[3], LoadSprite("test/tile_1"));
    const Bitmap both = atlas[0]->Rasterise(10, 10);
    EXPECT_THAT(PixelAt(both, 2, 2), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(PixelAt(both, 8, 8), ElementsAre(0, 0, 255, 255));
    // At time 2 the arm points straight up through the middle of the frame, so the centre is
    // green.
    EXPECT_THAT(PixelAt(atlas[1]->Rasterise(20, 20), 10, 10), ElementsAre(0, 255, 0, 255));
    // A sprite that does not exist gives null without an error, unlike one whose file is broken.
    EXPECT_FALSE(LoadSprite("test/missing"));
    EXPECT_THAT(mErrors, testing::IsEmpty());
}

TEST_F(Art, ABrokenFileIsReportedByName) {
    // In order: a drawing cut short, one without a view box, a colour without a palette, a use of
    // its own ancestor and a missing gradient; a sprite made of itself, a path that climbs out of
    // its folder and lists of unequal length; a missing rig, bones that are each other's parents,
    // and two times for one value.
    const std::pair<std::string, std::string> cases[] = {
        {"art/test/bad.svg", R"(<svg viewBox="0 0 9 9"><rect)"},
        {"art/test/bad.svg", "<svg/>"},
        {"art/test/bad.svg", KSquare},
        {"art/test/bad.svg", R"(<svg viewBox="0 0 9 9"><g id="a"><use href="#a"/></g></svg>)"},
        {"art/test/bad.svg", R"svg(<svg viewBox="0 0 9 9"><rect fill="url(#gone)"/></svg>)svg"},
        {"art/test/sprites.xml", R"(<Sprites><Sprite name="bad" sprite="bad"/></Sprites>)"},
        {"art/test/sprites.xml", R"(<Sprites><Sprite name="bad" drawing="../test/parts/square"/></Sprites>)"},
        {"art/test/sprites.xml", R"(<Sprites><Each a="1 2" b="1"/></Sprites>)"},
        {"models/bad.xml", R"(<Model rig="gone"/>)"},
        {"models/bad.xml", R"(<Model rig="test_arm"><Bone name="root" parent="arm"/></Model>)"},
        {"models/bad.xml",
         R"(<Model rig="test_arm"><Clip name="raise"><Keys bone="arm" times="0 1" x="0"/></Clip></Model>)"},
    };
    for (const auto& [file, text] : cases) {
        mErrors.clear();
        Write(file, text);
        EXPECT_FALSE(LoadSprite("test/bad") || LoadModel("bad")) << text;
        // Other errors may come along, since both loaders are tried for each case; one of them
        // must name the file.
        EXPECT_THAT(mErrors, Contains(HasSubstr(file))) << text;
        std::filesystem::remove(mFolder / file);
        // Without this the next case, which uses the same names, could be answered from the cache
        // and not from its file.
        ReleaseUnusedSprites();
    }
}

TEST_F(Art, TracksPoseTheBones) {
    const ModelPtr model = LoadModel("arm");
    ASSERT_TRUE(model);
    const Clip* raise = model->FindClip("raise");
    // The hand turns about the arm's pivot at (0, 50) with a radius of 60. At 45 degrees it is at
    // 60 * 0.7071 = 42.43 to the right and 50 + 42.43 above.
    const Vec2 halfWay(42.43f, 92.43f);
    // In order: no clip leaves the rest pose; time 5 without looping stays at the end of the 2 s
    // clip; with looping it is 1 s into the third round, half way; and a weight of 0.5 takes half
    // of the full turn.
    const std::pair<TrackState, Vec2> cases[] = {
        {{}, {60, 50}}, {{raise, 5, false}, {0, 110}}, {{raise, 5, true}, halfWay}, {{raise, 2, false, 0.5f}, halfWay}};
    for (const auto& [track, hand] : cases) {
        const Pose pose = model->PoseAt({&track, 1});
        // Column 2 of a bone's matrix is its position.
        EXPECT_LT(glm::distance(Vec2(pose.bones[*model->FindBone("hand")][2]), hand), 0.01f) << track.time;
        EXPECT_TRUE(pose.Bounds().Contains(hand)) << track.time;
    }
    const TrackState vanish{model->FindClip("vanish")};
    // Parts whose alpha is 0 are left out of the pose altogether.
    EXPECT_TRUE(model->PoseAt({&vanish, 1}).parts.empty());
}

// The boxes of many parts are found side by side, and each must stay with its own part.
TEST_F(Art, EachPartOfAModelIsCroppedToWhatItPaints) {
    constexpr int KParts = 12;
    std::string parts = R"(<svg viewBox="-100 -100 200 200" fill="#00ff00">)";
    for (int part = 0; part < KParts; ++part) {
        // Every part differs from the others in place and width, so a box given to the wrong part
        // shows. The ids name no bone of the rig, so data-bone ties each part to the root.
        parts += fmt::format(R"(<g id="p{}" data-bone="root"><rect x="{}" y="{}" width="{}" height="10"/></g>)", part,
                             -90 + part * 14, 80 - part * 15, 4 + part);
    }
    Write("models/many.svg", parts + "</svg>");
    Write("models/many.xml", R"(<Model rig="test_arm"/>)");

    const ModelPtr model = LoadModel("many");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->slots.size(), size_t{KParts});
    // The probe's cells are 200 / 96 units, and a cell of margin is added on each side.
    constexpr float KMargin = 2 * 200.0f / 96 + 1;
    for (int part = 0; part < KParts; ++part) {
        const Slot& slot = model->slots[part];
        EXPECT_EQ(slot.name, fmt::format("p{}", part));
        const Vec2 painted(4 + part, 10);
        const Vec2 size = slot.sprite->Size();
        // The crop may be larger than the paint by the margin on both sides, but never smaller:
        // part 0 is 4 wide and may come out at up to 14.33.
        EXPECT_TRUE(size.x >= painted.x && size.x <= painted.x + 2 * KMargin) << slot.name << " " << size.x;
        EXPECT_TRUE(size.y >= painted.y && size.y <= painted.y + 2 * KMargin) << slot.name << " " << size.y;
        EXPECT_NEAR(slot.corner.x, -90 + part * 14, KMargin) << slot.name;
        // The corner is the lower left one with y upwards, so it is the rectangle's bottom edge
        // with its sign changed: part 0 ends at 80 + 10 in the drawing and gives -90.
        EXPECT_NEAR(slot.corner.y, -(80 - part * 15 + 10), KMargin) << slot.name;
    }
    EXPECT_THAT(mErrors, IsEmpty());
}

TEST_F(Art, EachEventFiresOnceARound) {
    const ModelPtr model = LoadModel("arm");
    ASSERT_TRUE(model);
    // Walks through 5 s in windows of 1 s that share their ends. An event on such an end must
    // belong to one window only, or it would fire twice.
    const auto play = [&](bool loop) {
        std::vector<std::string> names;
        for (float time = 0; time < 5; ++time) {
            for (const ClipEvent& event : model->FindClip("raise")->EventsBetween(time, time + 1, loop)) {
                names.push_back(event.name);
            }
        }
        return names;
    };
    EXPECT_THAT(play(false), ElementsAre("start", "end"));
    // Rounds start at 0, 2 and 4. At 2 and 4 the end of one round meets the start of the next, and
    // the end has to come first.
    EXPECT_THAT(play(true), ElementsAre("start", "end", "start", "end", "start"));
}

}  // namespace
}  // namespace Engine
