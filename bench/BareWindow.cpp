// The least that it costs to show a picture, here one white pixel, with the game's window and
// renderer. bench/measure.py measures the game against it. Built as bare_redrawing_window, it draws
// that picture over the whole window 60 times a second, as a game that redraws every frame would.

#include <SDL.h>

#include <cstdlib>

/// `bare_window [width height]`, by default the game's window on a screen of ordinary size.
int main(int argc, char** argv) {
    const int width = argc == 3 ? std::atoi(argv[1]) : 1136;
    const int height = argc == 3 ? std::atoi(argv[2]) : 640;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;

    const Uint32 white = 0xFFFFFFFF;
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_UpdateTexture(picture, nullptr, &white, sizeof white);

    SDL_Event event{};
#ifdef BARE_REDRAWS
    // A display without a monitor does not wait for one, so the frames keep time by themselves.
    const Uint64 start = SDL_GetTicks64();
    for (Uint64 frame = 1; event.type != SDL_QUIT; ++frame) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        const Uint64 due = start + frame * 1000 / 60;
        for (Uint64 now = SDL_GetTicks64(); now < due && event.type != SDL_QUIT;
             now = SDL_GetTicks64()) {
            SDL_WaitEventTimeout(&event, static_cast<int>(due - now));
        }
    }
    SDL_Quit();
#else
    do {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
    SDL_Quit();
#endif
}
