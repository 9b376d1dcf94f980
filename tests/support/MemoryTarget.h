// A software renderer drawing the scene tree into a picture in memory that keeps its pixels from
// frame to frame, so frames drawn different ways can be compared pixel for pixel.
#pragma once

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "assets/FontLocator.h"
#include "backends/sdl/TextCache.h"
#include "backends/sdl/TreeRenderer.h"
#include "engine/World.h"

namespace cin::test {

struct MemoryTarget {
    // `keep`: the renderer keeps the still bottom of the picture in a layer of its own.
    MemoryTarget(const FontFiles& fonts, bool keep) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        std::string error;
        text = TextCache::open(renderer, fonts, error);
        tree = std::make_unique<TreeRenderer>(renderer, *text, keep);
    }
    ~MemoryTarget() {
        tree.reset();
        text.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    MemoryTarget(const MemoryTarget&) = delete;
    MemoryTarget& operator=(const MemoryTarget&) = delete;

    // Draws the world's tree (`onlyChanged`: only what changed since the last frame) and returns
    // the picture's bytes; `last` is the part that was drawn.
    std::vector<Uint8> draw(const World& w, bool onlyChanged = false) {
        tree->prepare(w);
        last = tree->draw(onlyChanged);
        SDL_RenderPresent(renderer);
        std::vector<Uint8> px(size_t(surface->pitch) * size_t(surface->h));
        std::memcpy(px.data(), surface->pixels, px.size());
        return px;
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<TreeRenderer> tree;
    SDL_Rect last{0, 0, 0, 0};
};

}  // namespace cin::test
