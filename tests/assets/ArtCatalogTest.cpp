// Every generated picture: the same bytes each time, shared once made, sized for its role.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "assets/Art.h"
#include "assets/Catalog.h"

namespace cin::art {
namespace {

// Walks the catalogues, whose picture entries can either draw a fresh asset or hand out a shared
// one, and checks that both ways agree. Drawing has to be deterministic, because copies are
// compared byte by byte. The shared getters must also give a single object when two threads ask at
// once. A picture added to the catalogue is covered by the loops without a change here, while the
// table of sizes and borders is kept by hand.
TEST(ArtCatalog, EveryPictureIsDrawnByteForByteTheSameTwice) {
    for (const auto& r : pictureCatalog()) {
        SCOPED_TRACE(r.name);
        Picture a = r.draw();
        Picture b = r.draw();
        ASSERT_TRUE(a && b);
        EXPECT_NE(a.get(), b.get());
        EXPECT_EQ(a->name, b->name);
        EXPECT_EQ(a->pixels(), b->pixels());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(a->border[i], b->border[i]);
    }
}

TEST(ArtCatalog, GettersShareOnePictureThatMatchesAFreshDrawing) {
    for (const auto& r : pictureCatalog()) {
        SCOPED_TRACE(r.name);
        Picture first = r.shared();
        // Equal addresses show that there is one object; the next check shows that it holds what
        // drawing gives.
        EXPECT_EQ(first.get(), r.shared().get());
        EXPECT_EQ(first->pixels(), r.draw()->pixels());
    }
}

TEST(ArtCatalog, PicturesHaveUniqueNamesAndWholePixelBuffers) {
    std::set<std::string> names;
    for (const auto& r : pictureCatalog()) {
        Picture p = r.shared();
        SCOPED_TRACE(p->name);
        // insert() reports false for a name already in the set, so the failure appears at the
        // second picture to use it.
        EXPECT_TRUE(names.insert(p->name).second) << "duplicate name";
        ASSERT_GT(p->width, 0);
        ASSERT_GT(p->height, 0);
        // Four bytes a pixel: a 360 x 640 wallpaper needs 921,600. The sizes were asserted
        // positive first, since the casts would turn a negative one into a huge number.
        EXPECT_EQ(p->pixels().size(),
                  static_cast<size_t>(p->width) * static_cast<size_t>(p->height) * 4);
    }
    EXPECT_EQ(names.size(), pictureCatalog().size());
}

TEST(ArtCatalog, PicturesHaveTheSizesAndNineSliceBordersTheScreensExpect) {
    struct Case {
        Picture pic;
        const char* name;
        int width;
        int height;
        int border[4];
    };
    // Borders are listed left, top, right, bottom. The pill's {48, 44, 48, 48} leaves a
    // stretchable middle of 160 x 4 in its 256 x 96. The name "game_icon_12" also ties kGameIcons
    // to 12, so a new count means a new row.
    const Case cases[] = {
        {roundedRect(), "rounded_rect", 96, 96, {32, 32, 32, 32}},
        {roundedRectOutline(), "rounded_rect_outline", 96, 96, {32, 32, 32, 32}},
        {circle(), "circle", 128, 128, {0, 0, 0, 0}},
        {softShadow(), "soft_shadow", 128, 128, {48, 48, 48, 48}},
        {tile(), "tile", 128, 128, {0, 0, 0, 0}},
        {tileShadow(), "tile_shadow", 128, 128, {0, 0, 0, 0}},
        {panel(), "panel", 192, 192, {64, 64, 64, 64}},
        {boardFrame(), "board_frame", 192, 192, {64, 64, 64, 64}},
        {button(ButtonShape::Pill), "button_pill", 256, 96, {48, 44, 48, 48}},
        {button(ButtonShape::Rounded), "button_rounded", 160, 160, {56, 56, 56, 56}},
        {button(ButtonShape::Round), "button_round", 160, 160, {0, 0, 0, 0}},
        {backgroundGradient(), "background", 360, 640, {0, 0, 0, 0}},
        {logoBadge(), "logo_badge", 256, 256, {0, 0, 0, 0}},
        {lockIcon(), "icon_lock", 128, 128, {0, 0, 0, 0}},
        {wallpaper20(1), "wallpaper20_1", 360, 640, {0, 0, 0, 0}},
        {wallpaper20(20), "wallpaper20_20", 360, 640, {0, 0, 0, 0}},
        {wallpaper16(1), "wallpaper16_1", 360, 640, {0, 0, 0, 0}},
        {wallpaper16(16), "wallpaper16_16", 360, 640, {0, 0, 0, 0}},
        {gameIcon(1), "game_icon_1", 192, 192, {0, 0, 0, 0}},
        {gameIcon(kGameIcons), "game_icon_12", 192, 192, {0, 0, 0, 0}},
        {placeholderIcon(), "placeholder_icon", 192, 192, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Getters can return null, as they do for numbers outside a set, so this stops the test
        // before the fields are read.
        ASSERT_TRUE(c.pic);
        EXPECT_EQ(c.pic->name, c.name);
        EXPECT_EQ(c.pic->width, c.width);
        EXPECT_EQ(c.pic->height, c.height);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(c.pic->border[i], c.border[i]);
    }
}

// Numbers start at 1, so 0 and the count plus one are the nearest invalid values. The last two
// lines show that the count itself is still valid.
TEST(ArtCatalog, NumbersOutsideASetGiveNoPicture) {
    for (int n : {-1, 0, kWallpapers20 + 1, 1000}) EXPECT_EQ(wallpaper20(n), nullptr) << n;
    for (int n : {-1, 0, kWallpapers16 + 1, 1000}) EXPECT_EQ(wallpaper16(n), nullptr) << n;
    for (int n : {-1, 0, kGameIcons + 1}) EXPECT_EQ(gameIcon(n), nullptr) << n;
    EXPECT_EQ(wallpaper20(kWallpapers20)->name, "wallpaper20_20");
    EXPECT_EQ(wallpaper16(kWallpapers16)->name, "wallpaper16_16");
}

TEST(ArtCatalog, PreparingOnAnotherThreadHandsOutTheSameAssetsAsTheGetters) {
    std::vector<const PictureData*> seen;
    // Both threads may ask for the same picture at the same moment, and whichever makes it, both
    // must end up with that one object.
    std::thread preparer([] { prepareAll(3); });
    for (const auto& r : pictureCatalog()) seen.push_back(r.shared().get());
    // Joined before the comparison, and also because destroying a std::thread that is still
    // joinable ends the program.
    preparer.join();
    // `seen` was filled in catalogue order, so index i means the same picture in both.
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], pictureCatalog()[i].shared().get()) << pictureCatalog()[i].name;
    }
    for (const auto& r : clipCatalog()) EXPECT_EQ(r.shared().get(), r.shared().get()) << r.name;
}

}  // namespace
}  // namespace cin::art

namespace cin::art {
namespace {

TEST(ArtCatalog, WallpapersKeepNoPixelsUntilTheyAreFirstDrawn) {
    for (Picture p : {wallpaper20(7), wallpaper16(9)}) {
        SCOPED_TRACE(p->name);
        EXPECT_TRUE(p->rgba.empty());  // nothing painted by being held
        ASSERT_TRUE(p->deferred);
        // The call to pixels() is what produces the bytes, so it has to come after the check that
        // `rgba` is empty.
        EXPECT_EQ(p->pixels().size(), size_t(kWallpaperWidth) * size_t(kWallpaperHeight) * 4);
    }
}

}  // namespace
}  // namespace cin::art
