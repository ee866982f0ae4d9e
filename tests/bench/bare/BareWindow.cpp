// The yardstick of WindowBench: an SDL window of the game's size that shows one colour, 60 times a second.
#include <SDL.h>

#include <chrono>
#include <thread>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 546, 972, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return EXIT_FAILURE;

    for (auto due = std::chrono::steady_clock::now(); !SDL_QuitRequested(); std::this_thread::sleep_until(due)) {
        SDL_SetRenderDrawColor(renderer, 0x12, 0x0B, 0x38, 0xFF);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        due += std::chrono::microseconds(16'667);
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) SDL_WaitEvent(nullptr);
        SDL_FlushEvents(SDL_QUIT + 1, SDL_LASTEVENT);
    }
    SDL_Quit();
}
