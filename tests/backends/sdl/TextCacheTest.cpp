// Rendered texts are reused while they are drawn and the oldest give way beyond the bound.
#include <gtest/gtest.h>

#include "assets/FontLocator.h"
#include "backends/sdl/FontChoice.h"
#include "backends/sdl/TextCache.h"

namespace cin {
namespace {

// Runs a TextCache on a software renderer that draws into a small surface, so no window is needed.
// SetUp builds surface, renderer and cache in that order and TearDown undoes them in reverse. The
// tests compare texture pointers to tell a reused text from one rendered again.
class TextCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        std::string error;
        auto fonts = locateFonts(fontSearchDirs(), error);
        ASSERT_TRUE(fonts) << error;
        cache = TextCache::open(renderer, *fonts, error);
        ASSERT_TRUE(cache) << error;
    }
    void TearDown() override {
        // The cache goes first because its textures belong to the renderer, and destroying a
        // renderer frees its textures too.
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> cache;
};

TEST_F(TextCacheTest, SameTextIsOneTextureAndATextTooWideForItsBoxWraps) {
    TextTexture a = cache->get("Clear lines", 24, true, 400, TextAlign::Center);
    TextTexture b = cache->get("Clear lines", 24, true, 400, TextAlign::Center);
    // Without this check two null textures would also compare equal.
    ASSERT_TRUE(a.texture);
    EXPECT_EQ(a.texture, b.texture);
    TextTexture narrow = cache->get("Clear lines", 24, true, 80, TextAlign::Center);
    EXPECT_LE(narrow.width, 80);
    EXPECT_GT(narrow.height, a.height);  // two lines
    // An empty text yields no texture, so callers have to expect null.
    EXPECT_EQ(cache->get("", 24, false, 100, TextAlign::Left).texture, nullptr);
}

TEST_F(TextCacheTest, OldestTextsGiveWayPastTheBound) {
    // Each number is a different text, so 40 more than the bound are asked for.
    for (size_t i = 0; i < TextCache::kMaxEntries + 40; ++i)
        cache->get(std::to_string(i), 20, false, 200, TextAlign::Center);
    EXPECT_EQ(cache->entries(), TextCache::kMaxEntries);
    EXPECT_LE(cache->bytes(), TextCache::kMaxBytes);
    // A huge text is kept while it is the newest, even alone over the byte budget.
    TextTexture big = cache->get(std::string(60, 'W'), 400, true, 0, TextAlign::Left);
    ASSERT_TRUE(big.texture);
    // The same pointer again shows that the byte limit did not push out the newest entry.
    EXPECT_EQ(cache->get(std::string(60, 'W'), 400, true, 0, TextAlign::Left).texture,
              big.texture);
}

}  // namespace
}  // namespace cin
