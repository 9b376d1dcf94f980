// Picture textures: straight-alpha RGBA bytes uploaded once per picture.
#include "backends/sdl/PictureCache.h"

#include <string>

#include "platform/log.h"
#include "platform/log_excerpt.h"

namespace cin {

namespace {
// An address alone proves nothing once a picture was freed, so ownership is compared: when neither
// side orders before the other, both share one control block. The weak pointer keeps that block
// from being reused even after its picture died.
bool samePicture(const std::weak_ptr<const PictureData>& held, const Picture& p) {
    return !held.owner_before(p) && !p.owner_before(held) && !held.expired();
}
}  // namespace

// The renderer must still exist here, because SDL destroys a renderer's textures together with it.
PictureCache::~PictureCache() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* PictureCache::texture(const Picture& picture) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
    auto it = entries_.find(picture.get());
    if (it != entries_.end()) {
        if (samePicture(it->second.picture, picture)) return it->second.texture;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
    // A deferred picture makes its pixels here, the first time it is drawn.
    const std::vector<uint8_t>& pixels = picture->pixels();
    // Four bytes per pixel: 64 by 32 needs 8192. Each factor is widened before multiplying, so
    // large sizes do not overflow int. This refusal is not remembered, so the next call checks
    // again.
    if (pixels.size() < size_t(picture->width) * size_t(picture->height) * 4) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, picture->width, picture->height);
    if (!tex) {
        log::write("cannot make a texture for picture '" + log::excerpt(picture->name) + "' (" +
                   std::to_string(picture->width) + "x" + std::to_string(picture->height) +
                   "): " + SDL_GetError());
    } else {
        // The pitch is the bytes from one row to the next; rows are packed without padding, so 64
        // pixels give 256.
        SDL_UpdateTexture(tex, nullptr, pixels.data(), picture->width * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    // A refused picture is remembered too, so it is not retried every frame.
    entries_[picture.get()] = Entry{picture, tex};
    return tex;
}

// Entries hold pictures weakly, so the cache never keeps one alive; remembered refusals are erased
// here too.
void PictureCache::dropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.picture.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace cin
