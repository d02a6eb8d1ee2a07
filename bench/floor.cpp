// The yardstick: a bare SDL program that draws one full-window picture and 150 blended sprites at 60 frames a
// second, on the software renderer.

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    // Set before the window exists, so that its surface does not reach the screen through a 3D API
    // behind the software renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fputs("usage, on a display: bench-floor PICTURE.png\n", stderr);
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, 1024, 768, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_ARGB8888);
    // The alpha byte 0x8C, 140 of 255, leaves each sprite a little over half opaque, so every copy
    // has to be blended.
    SDL_FillRect(square, nullptr, 0x8CFF7F00);
    SDL_Texture* sprite = SDL_CreateTextureFromSurface(renderer, square);

    auto next = std::chrono::steady_clock::now();
    for (bool first = true; SDL_QuitRequested() == 0; first = false) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        for (int i = 0; i < 150; ++i) {
            // Fifteen to a row and ten rows: the last sprite, 149, lands at 910, 630, so all of
            // them lie inside the window.
            const SDL_Rect place{i % 15 * 65, i / 15 * 70, 50, 50};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        if (first) {
            std::fputs("first picture shown\n", stderr);
        }
        // The deadline moves on from the last deadline and not from the present time, so late
        // wake-ups do not add up.
        std::this_thread::sleep_until(next += std::chrono::microseconds(16'667));
    }
    SDL_Quit();
}
