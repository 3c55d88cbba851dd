// The yardstick of a start: bare SDL, and nothing else loaded, until its first frame is presented. Takes the window's
// width and height, and answers as a probe does: its peak resident memory in kilobytes, and 0.

#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Read as plainly as it can be, so that the yardstick loads no more than SDL and the C library.
long PeakKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) kilobytes = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    return kilobytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return EXIT_FAILURE;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // The frame is on the screen once its pixels can be read back.
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    std::printf("%ld 0\n", PeakKilobytes());
    std::fflush(stdout);
    // As a probe does, it ends at its goal without tearing down what it made.
    _exit(EXIT_SUCCESS);
}
