// Draws one sprite into a square PNG file with a transparent ground, as the desktop shows a program's icon.

#include <SDL_image.h>

#include <CLI/CLI.hpp>

#include "engine/art/sprite.h"
#include "engine/core/error.h"

namespace {

using namespace Engine;

// Throws if the sprite is not found or the file cannot be written; main turns that into the exit
// code.
void WriteIcon(const std::string& spritePath, int side, const std::string& output) {
    const SpritePtr sprite = LoadSprite(spritePath);
    if (!sprite) throw EngineError("no sprite has the path " + spritePath);
    // Width and height are both the given side, whatever the sprite's own proportions are.
    Bitmap bitmap = sprite->Rasterise(side, side);
    // The surface points into the bitmap's pixels, so the bitmap has to live until the file is
    // saved. The format keeps the alpha channel.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // IMG_GetError reads the same message as SDL_GetError, so it also explains a surface that
    // could not be made.
    if (!picture || IMG_SavePNG(picture.get(), output.c_str()) != 0) throw EngineError(IMG_GetError());
}

}  // namespace

int main(int argc, char** argv) {
    std::string spritePath;
    int side = 0;
    std::string output;
    CLI::App app("Draws a sprite into a square PNG file.");
    app.add_option("sprite", spritePath, "The sprite's resource path")->required();
    app.add_option("side", side, "The side in pixels")->required()->check(CLI::PositiveNumber);
    app.add_option("output", output, "The PNG file")->required();
    CLI11_PARSE(app, argc, argv);

    bool failed = false;
    SetErrorObserver([&failed](std::string_view) { failed = true; });
    // An error inside reaches the observer, which sets the flag that decides the exit code.
    Guarded([&] { WriteIcon(spritePath, side, output); });
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
