// The yardstick for the game's start-up and memory figures: the least an SDL2 program does to show
// one frame offscreen (video and audio started, a window and a renderer, one cleared frame). The
// game's benchmarks run it side by side with the game, so the cost of SDL and the GL driver, which
// no game code can avoid, is measured rather than guessed.
//
// With --software it starts the way the game's offscreen run does (the software renderer, the
// window's pixels kept by the video driver instead of a GL texture), so the two compare like for like.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool software = argc > 1 && std::strcmp(argv[1], "--software") == 0;
    if (argc > 2 || (argc == 2 && !software)) {
        std::fprintf(stderr, "usage: blanksdl [--software]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (software) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "blanksdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("blank", 0, 0, 720, 1280, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "blanksdl: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0x2b, 0x1a, 0x10, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
