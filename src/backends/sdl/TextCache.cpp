// Text textures: laid out by SDL_ttf in white, kept in least-recently-used order.
#include "backends/sdl/TextCache.h"

#include <algorithm>
#include <functional>

namespace cin {

namespace {
// The size fonts are opened at; every text sets its own size before it is laid out.
constexpr int kOpenSize = 32;

int wrapAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center:
            break;
    }
    // Reached by Center, and by a value outside the enum.
    return TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

size_t TextCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.text);
    // Folds in the other fields of the key one after another, so the same text at another size,
    // weight, width or alignment usually lands elsewhere. Unsigned overflow simply wraps.
    for (size_t v : {size_t(k.pixelSize), size_t(k.bold), size_t(k.boxWidth), size_t(k.align)})
        h = h * 1000003u ^ v;
    return h;
}

// Each failure undoes the steps that had succeeded, in reverse order, and reads the error text
// before closing anything. On success the cache owns both fonts and the TTF_Init(), which its
// destructor balances.
std::unique_ptr<TextCache> TextCache::open(SDL_Renderer* renderer, const FontFiles& files,
                                           std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("the font library did not start: ") + TTF_GetError();
        return nullptr;
    }
    TTF_Font* regular = TTF_OpenFont(files.regular.c_str(), kOpenSize);
    if (!regular) {
        error = "cannot open font '" + files.regular + "': " + TTF_GetError();
        TTF_Quit();
        return nullptr;
    }
    const std::string& boldFile = files.bold.empty() ? files.regular : files.bold;
    TTF_Font* bold = TTF_OpenFont(boldFile.c_str(), kOpenSize);
    if (!bold) {
        error = "cannot open font '" + boldFile + "': " + TTF_GetError();
        TTF_CloseFont(regular);
        TTF_Quit();
        return nullptr;
    }
    // Without a bold file the regular one was opened a second time, so this style changes only
    // that handle and leaves regular_ plain.
    if (files.bold.empty()) TTF_SetFontStyle(bold, TTF_STYLE_BOLD);
    return std::unique_ptr<TextCache>(new TextCache(renderer, regular, bold));
}

TextCache::TextCache(SDL_Renderer* renderer, TTF_Font* regular, TTF_Font* bold)
    : renderer_(renderer), regular_(regular), bold_(bold) {}

TextCache::~TextCache() {
    for (Entry& e : lru_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    // Fonts have to be closed before the library shuts down.
    TTF_CloseFont(regular_);
    TTF_CloseFont(bold_);
    TTF_Quit();
}

TextTexture TextCache::get(const std::string& text, int pixelSize, bool bold, int boxWidth,
                           TextAlign align) {
    if (text.empty() || pixelSize <= 0) return {};
    Key key{text, pixelSize, bold, boxWidth, align};
    if (auto it = index_.find(key); it != index_.end()) {
        // Moves the entry to the front without copying it; splice keeps list iterators valid, so
        // the one in index_ still points to it.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->tex;
    }
    TextTexture tex = render(key);
    // A failed layout is stored as well, so it is not tried again until it is evicted.
    lru_.push_front(Entry{key, tex});
    index_.emplace(std::move(key), lru_.begin());
    // Counted at four bytes per pixel: a 200x50 text adds 40000. evictToFit() must subtract the
    // same product.
    bytes_ += size_t(tex.width) * size_t(tex.height) * 4;
    evictToFit();
    return tex;
}

TextTexture TextCache::render(const Key& key) {
    TTF_Font* font = key.bold ? bold_ : regular_;
    // One font handle serves all sizes, so the size is set before measuring and drawing.
    TTF_SetFontSize(font, key.pixelSize);
    const SDL_Color white{255, 255, 255, 255};
    int oneLine = 0;
    TTF_SizeUTF8(font, key.text.c_str(), &oneLine, nullptr);
    // Wraps at a line break in the text or when a single line is too wide: 340 pixels in a box of
    // 300 wraps, while a box width of 0 or less sets no limit on the line.
    const bool wrap =
        key.text.find('\n') != std::string::npos || (key.boxWidth > 0 && oneLine > key.boxWidth);
    SDL_Surface* surface = nullptr;
    if (wrap) {
        TTF_SetFontWrappedAlign(font, wrapAlign(key.align));
        surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white,
                                                 Uint32(std::max(1, key.boxWidth)));
    } else {
        surface = TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
    }
    if (!surface) return {};
    TextTexture out;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.width = surface->w;
    out.height = surface->h;
    // The texture has its own copy of the pixels, so the surface is freed whether or not the
    // upload worked, but only after its size is read.
    SDL_FreeSurface(surface);
    if (!out.texture) return {};
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    return out;
}

void TextCache::evictToFit() {
    // The newest entry stays even when it alone is over the byte budget: it is about to be drawn.
    while (lru_.size() > 1 && (lru_.size() > kMaxEntries || bytes_ > kMaxBytes)) {
        // The back is the entry unused for longest. A texture handed out earlier by get() can be
        // destroyed here, so callers should not keep it across later calls.
        Entry& old = lru_.back();
        bytes_ -= size_t(old.tex.width) * size_t(old.tex.height) * 4;
        if (old.tex.texture) SDL_DestroyTexture(old.tex.texture);
        // Before pop_back(), because the key is read from the list entry that it destroys.
        index_.erase(old.key);
        lru_.pop_back();
    }
}

}  // namespace cin
