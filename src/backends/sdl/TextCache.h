// Rendered texts: the game's two font weights and a bounded cache of text textures.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui.h"

namespace cin {

struct FontFiles {
    std::string regular;
    std::string bold;  // empty: the regular face, emboldened
};

// One text as the cache hands it out: white on transparent, tinted when drawn.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
  public:
    static constexpr size_t kMaxEntries = 512;
    static constexpr size_t kMaxBytes = 24u << 20;

    // Opens the fonts; on failure returns nullptr and says why in `error`.
    static std::unique_ptr<TextCache> open(SDL_Renderer* renderer, const FontFiles& files,
                                           std::string& error);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text laid out at `pixelSize`, wrapped at `boxWidth` pixels when it does not fit on
    // one line (or holds line breaks), lines aligned as asked. A texture of nothing for an
    // empty text. Colour is left to the caller (colour and alpha modulation), so a text that
    // fades reuses one texture.
    TextTexture get(const std::string& text, int pixelSize, bool bold, int boxWidth,
                    TextAlign align);
    size_t entries() const { return lru_.size(); }
    size_t bytes() const { return bytes_; }

  private:
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
        int boxWidth;
        TextAlign align;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        TextTexture tex;
    };

    TextCache(SDL_Renderer* renderer, TTF_Font* regular, TTF_Font* bold);
    TextTexture render(const Key& key);
    void evictToFit();

    SDL_Renderer* renderer_;
    TTF_Font* regular_;
    TTF_Font* bold_;
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    size_t bytes_ = 0;
};

}  // namespace cin
