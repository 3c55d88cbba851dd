// Renders sprites or models side by side into a PNG file, to judge art at the size that it is played at.

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <set>

#include "engine/art/model_file.h"
#include "engine/core/error.h"
#include "engine/resources/resource_files.h"

namespace {

using namespace Engine;

constexpr int KGap = 10;
constexpr int KLabelHeight = 18;
constexpr int KLabelPoints = 13;
// The path is fixed, and without a font there the run ends in an error before anything is drawn.
constexpr const char* KLabelFont = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";

struct Options {
    std::vector<std::string> paths;
    std::string output = "sheet.png";
    // Left empty, it is found in every name and so filters nothing.
    std::string match;
    std::string clip;
    std::string ground = "#262050";
    int size = 160;
    int width = 1600;
    int steps = 1;
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes the path as one model first and as a folder of models only if that fails. The folder is
// not searched deeper, and a path that is neither gives an empty list.
std::vector<ModelPtr> FindModels(const std::string& path) {
    if (ModelPtr model = LoadModel(path)) return {model};
    const auto folder = ResourceFiles::Find("models", path);
    if (!folder) return {};
    std::vector<ModelPtr> models;
    // A directory is listed in no particular order; the set sorts the files, so the sheet looks
    // the same on each run.
    for (const auto& file : std::set<std::filesystem::path>(std::filesystem::directory_iterator(*folder), {})) {
        if (file.extension() != ".xml") continue;
        if (ModelPtr model = LoadModel(path + "/" + file.stem().string())) models.push_back(model);
    }
    return models;
}

// The model at even steps through the clip, all with the same crop.
std::vector<SpritePtr> PoseSteps(const Model& model, const Options& options) {
    const Clip* clip = model.FindClip(options.clip);
    std::vector<Pose> poses;
    Rect crop;
    for (int step = 0; step < options.steps; ++step) {
        // The clip's end is left out: a length of 2 in 4 steps gives 0, 0.5, 1 and 1.5. Without a
        // clip of that name the time stays 0 and each step shows the same pose.
        const TrackState track{clip, clip ? clip->length * step / options.steps : 0};
        const Rect bounds = poses.emplace_back(model.PoseAt({&track, 1})).Bounds();
        crop = {glm::min(crop.min, bounds.min), glm::max(crop.max, bounds.max)};
    }
    std::vector<SpritePtr> sprites;
    sprites.reserve(poses.size());
    // Drawing waits for a second pass because the crop is complete only once each pose has been
    // measured. With a crop per pose, the figure would shift and change scale from cell to cell.
    for (const Pose& pose : poses) sprites.push_back(std::make_shared<DrawnSprite>(model.name, DrawPose(pose, crop)));
    return sprites;
}

// One path can name a sprite, an atlas and models at once, and whatever is found is added. A path
// that finds nothing is passed over silently; only an empty result as a whole is an error, in
// WriteSheet.
std::vector<SpritePtr> Collect(const Options& options) {
    std::vector<SpritePtr> sprites;
    for (const std::string& path : options.paths) {
        if (SpritePtr sprite = LoadSprite(path)) sprites.push_back(sprite);
        std::ranges::copy(LoadAtlas(path), std::back_inserter(sprites));
        for (const ModelPtr& model : FindModels(path)) {
            std::ranges::copy(PoseSteps(*model, options), std::back_inserter(sprites));
        }
    }
    // The filter goes by the finished sprites' names, so it also reaches into atlases and folders,
    // but models are drawn before they can be dropped.
    std::erase_if(sprites,
                  [&](const SpritePtr& sprite) { return sprite->Name().find(options.match) == std::string::npos; });
    return sprites;
}

void PaintCell(SDL_Surface* sheet, SDL_Rect cell, const Sprite& sprite, TTF_Font* font) {
    // The longer side fills the cell, and small art is enlarged too: 200 by 100 in a cell of 160
    // becomes 160 by 80, placed 40 below the cell's top.
    const Vec2 size = sprite.Size() * (static_cast<float>(cell.w) / std::max(sprite.Size().x, sprite.Size().y));
    Bitmap bitmap = sprite.Rasterise(std::lround(size.x), std::lround(size.y));
    // The surface borrows the bitmap's pixels without copying them, so the bitmap is declared
    // first and outlives it.
    const Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    SDL_Rect place{cell.x + (cell.w - bitmap.width) / 2, cell.y + (cell.h - bitmap.height) / 2};
    SDL_BlitSurface(picture.get(), nullptr, sheet, &place);

    const Surface label(TTF_RenderUTF8_Blended(font, sprite.Name().c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    // A name that cannot be rendered costs only the label; the picture is already on the sheet.
    if (!label) return;
    // Names of one family differ at their ends, so a long one loses its start.
    const SDL_Rect shown{std::max(label->w - cell.w, 0), 0, std::min(label->w, cell.w), label->h};
    // The blit above may have changed the rectangle, so it is set afresh. A label 200 wide in a
    // cell of 160 is shown from its pixel 40 on, and one 100 wide is set 30 in.
    place = {cell.x + (cell.w - shown.w) / 2, cell.y + cell.h};
    SDL_BlitSurface(label.get(), &shown, sheet, &place);
}

void WriteSheet(const Options& options) {
    const std::vector<SpritePtr> sprites = Collect(options);
    if (sprites.empty()) throw EngineError("no sprite or model has such a path");
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        TTF_Init() == 0 ? TTF_OpenFont(KLabelFont, KLabelPoints) : nullptr, TTF_CloseFont);
    if (!font) throw EngineError(TTF_GetError());

    const int count = static_cast<int>(sprites.size());
    const int stepX = options.size + KGap;
    const int stepY = stepX + KLabelHeight;
    // The sheet is never wider than its sprites need, and has one column even if the width is too
    // small for it. The empty case has thrown above, so the upper limit is at least 1. With the
    // defaults, 20 sprites give 1600 / 170 = 9 columns and 3 rows, a sheet of 1540 by 574.
    const int columns = std::clamp(options.width / stepX, 1, count);
    const int rows = (count + columns - 1) / columns;
    const Surface sheet(
        SDL_CreateRGBSurfaceWithFormat(0, columns * stepX + KGap, rows * stepY + KGap, 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!sheet) throw EngineError(SDL_GetError());

    // A colour that cannot be parsed gives a grey ground and no error.
    const Color ground = Color::Parse(options.ground).value_or(Colors::KGrey);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, ground.r * 255, ground.g * 255, ground.b * 255));
    for (int index = 0; index < count; ++index) {
        // With the defaults, index 10 is column 1 of row 1, at x = 10 + 170 and y = 10 + 188.
        const SDL_Rect cell{KGap + index % columns * stepX, KGap + index / columns * stepY, options.size, options.size};
        PaintCell(sheet.get(), cell, *sprites[index], font.get());
    }
    if (IMG_SavePNG(sheet.get(), options.output.c_str()) != 0) throw EngineError(IMG_GetError());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Renders sprites or models side by side into a PNG file.");
    app.add_option("paths", options.paths, "Resource paths of sprites, models or folders of them")->required();
    app.add_option("-o,--output", options.output, "The PNG file");
    app.add_option("-s,--size", options.size, "The longer side of each picture, in pixels")->check(CLI::PositiveNumber);
    app.add_option("-w,--width", options.width, "The sheet's greatest width, in pixels");
    app.add_option("-m,--match", options.match, "Only the names that contain this");
    app.add_option("--ground", options.ground, "The sheet's colour, as #rrggbb");
    app.add_option("--clip", options.clip, "The clip that models are shown in");
    // Zero steps would give models no picture at all, so the value has to be positive.
    app.add_option("--steps", options.steps, "How many moments of the clip to show")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    bool failed = false;
    // The observer must be in place before the work starts, since the exit code rests on it alone.
    SetErrorObserver([&failed](std::string_view) { failed = true; });
    Guarded([&options] { WriteSheet(options); });
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
