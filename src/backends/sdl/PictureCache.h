// Textures for the game's pictures, made on first use and kept while the picture lives.
#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "platform/picture.h"

namespace cin {

class PictureCache {
  public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture's texture (linear filtering, alpha blending), or nullptr when the picture is
    // empty or the renderer refused it.
    SDL_Texture* texture(const Picture& picture);
    // Frees the textures of pictures nobody holds any more (a screen's downloaded icons).
    void dropUnused();

  private:
    struct Entry {
        // Tells a new picture that happens to reuse a freed one's address from the old one.
        std::weak_ptr<const PictureData> picture;
        SDL_Texture* texture = nullptr;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<const PictureData*, Entry> entries_;
};

}  // namespace cin
