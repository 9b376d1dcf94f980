// Draws a world into a picture in memory with SDL's software renderer: no window, no display.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "backends/sdl/TextCache.h"
#include "backends/sdl/TreeRenderer.h"

namespace cin {

class OffscreenRenderer {
  public:
    // A target of `width` by `height` pixels; nullptr (and `error`) when SDL or the fonts
    // refuse.
    static std::unique_ptr<OffscreenRenderer> create(int width, int height, const FontFiles& fonts,
                                                     std::string& error);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the world's current frame (its screen size should match the target's) and returns
    // the pixels, RGBA bytes in memory order, valid until the next call.
    const SDL_Surface& render(const World& world);
    // Writes the last frame drawn as a PNG file.
    bool savePng(const std::string& file, std::string& error) const;

  private:
    OffscreenRenderer() = default;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<TreeRenderer> tree_;
};

}  // namespace cin
