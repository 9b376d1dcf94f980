// The offscreen target: an RGBA surface and a software renderer drawing into it.
#include "backends/sdl/OffscreenRenderer.h"

#include <SDL_image.h>

namespace cin {

// Draws a world into a picture in memory: each stage is built from the ones before it, surface,
// renderer, text cache, then tree, and a failed stage returns null while the destructor releases
// what was already made.
std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height,
                                                             const FontFiles& fonts,
                                                             std::string& error) {
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer);
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness.
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r->surface_) {
        error = std::string("cannot make a ") + std::to_string(width) + "x" +
                std::to_string(height) + " picture: " + SDL_GetError();
        return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        error = std::string("cannot draw into a picture: ") + SDL_GetError();
        return nullptr;
    }
    r->text_ = TextCache::open(r->renderer_, fonts, error);
    if (!r->text_) return nullptr;
    r->tree_ = std::make_unique<TreeRenderer>(r->renderer_, *r->text_);
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    // Textures belong to the renderer: they go before it.
    tree_.reset();
    text_.reset();
    // Null when `create` gave up early; the surface goes last because the renderer draws into it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The result is the object's own surface, so the next call draws over it.
const SDL_Surface& OffscreenRenderer::render(const World& world) {
    tree_->prepare(world);
    tree_->draw();
    // SDL may queue draw commands; presenting flushes them into the surface before it is read.
    SDL_RenderPresent(renderer_);
    return *surface_;
}

// Writes whatever the last `render` left in the surface.
bool OffscreenRenderer::savePng(const std::string& file, std::string& error) const {
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error = "cannot write '" + file + "': " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace cin
