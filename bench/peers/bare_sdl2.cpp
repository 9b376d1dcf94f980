// The yardstick for start-up: a bare SDL2 program with the software renderer that draws a 20 by
// 20 board of text tiles with SDL2_ttf, then waits for its window to close.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>

// Sets up SDL, a window, a software renderer and a font, then loops: drain the queued events,
// redraw the whole board if dirty, sleep until something happens. Because dirty starts true, the
// first pass draws without waiting for an expose event. Digits are rasterised and uploaded again
// on each redraw.
int main(int argc, char** argv) {
    const char* font = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // The window surface itself, not an OpenGL texture behind it: no GL library is loaded.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_sdl2: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          540, 960, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* face = TTF_OpenFont(font, 14);
    if (!window || !renderer || !face) {
        std::fprintf(stderr, "bare_sdl2: %s\n", SDL_GetError());
        return 1;
    }
    bool running = true;
    bool dirty = true;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) dirty = true;
        }
        if (dirty) {
            SDL_SetRenderDrawColor(renderer, 240, 232, 214, 255);
            SDL_RenderClear(renderer);
            for (int i = 0; i < 400; ++i) {
                // Tiles of 24 pixels at a pitch of 26 leave gaps of 2. Tile 23 is column 3 of row
                // 1, so it lies at x 88, y 226 and shows 161 % 10 = 1.
                SDL_Rect tile{10 + (i % 20) * 26, 200 + (i / 20) * 26, 24, 24};
                SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
                SDL_RenderFillRect(renderer, &tile);
                const std::string digit(1, char('0' + (i * 7) % 10));
                SDL_Surface* s = TTF_RenderUTF8_Blended(face, digit.c_str(), {40, 40, 40, 255});
                SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
                SDL_Rect at{tile.x + (24 - s->w) / 2, tile.y + (24 - s->h) / 2, s->w, s->h};
                SDL_RenderCopy(renderer, t, nullptr, &at);
                SDL_DestroyTexture(t);
                SDL_FreeSurface(s);
            }
            SDL_RenderPresent(renderer);
            dirty = false;
        }
        // With a null event SDL leaves what arrived in the queue, so the poll above still sees it.
        // A timeout draws nothing, as dirty stays false.
        SDL_WaitEventTimeout(nullptr, 1000);
    }
    // The font must be closed before TTF_Quit.
    TTF_CloseFont(face);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
