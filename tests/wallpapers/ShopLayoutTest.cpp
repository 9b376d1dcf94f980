// Screen 4 as laid out: every thumbnail reachable by scrolling, locks on, toggle objects hidden,
// the twenty toggles in one group, the sixteen wallpaper buttons tagged with their words.
#include <gtest/gtest.h>

#include <set>

#include "wallpapers/ShopTestSupport.h"
#include "wallpapers/WallpaperKeys.h"

namespace cin {
namespace {

using shop_test::kShop;
using shop_test::need;
using shop_test::shown;

std::string thumb20(int n) {
    return "Wallpaper20 " + std::to_string(n);
}
std::string thumb16(int n) {
    return "Wallpaper16 " + std::to_string(n);
}

TEST(ShopLayout, AFreshShopShowsEveryWallpaperLockedWithItsOwnPicture) {
    HeadlessApp app;
    app.load(kShop);
    for (int n = 1; n <= 20; ++n) {
        EXPECT_TRUE(shown(app, thumb20(n) + " lock")) << n;
        EXPECT_FALSE(shown(app, thumb20(n) + " toggle")) << n;
        EXPECT_EQ(shop_test::pictureOf(app, thumb20(n) + " picture"),
                  "wallpaper20_" + std::to_string(n));
    }
    for (int n = 1; n <= 16; ++n) {
        EXPECT_TRUE(shown(app, thumb16(n) + " lock")) << n;
        EXPECT_FALSE(shown(app, thumb16(n) + " toggle")) << n;
        EXPECT_EQ(shop_test::pictureOf(app, thumb16(n) + " picture"),
                  "wallpaper16_" + std::to_string(n));
        EXPECT_EQ(need(app, thumb16(n))->tag(), wallpaper_keys::tagWords()[n - 1]);
    }
}

TEST(ShopLayout, TheTwentyTogglesFormOneGroupAndTheSixteenAnother) {
    HeadlessApp app;
    app.load(kShop);
    std::set<const ToggleGroup*> twenty, sixteen;
    for (int n = 1; n <= 20; ++n)
        twenty.insert(need(app, thumb20(n) + " toggle")->get<Toggle>()->group.get());
    for (int n = 1; n <= 16; ++n)
        sixteen.insert(need(app, thumb16(n) + " toggle")->get<Toggle>()->group.get());
    ASSERT_EQ(twenty.size(), 1u);
    ASSERT_EQ(sixteen.size(), 1u);
    EXPECT_NE(*twenty.begin(), nullptr);
    EXPECT_NE(*sixteen.begin(), nullptr);
    EXPECT_NE(*twenty.begin(), *sixteen.begin());
}

// The page is taller than the screen: a player reaches the first and the last thumbnail of each
// section by scrolling, and a press there lands on its lock, not on the bar above the page.
TEST(ShopLayout, EveryLockCanBeScrolledToAndPressed) {
    HeadlessApp app;
    app.load(kShop);
    for (const std::string& name : {thumb16(16), thumb20(1), thumb20(20), thumb16(1)}) {
        shop_test::scrollIntoView(app, name + " lock");
        Object* lock = need(app, name + " lock");
        EXPECT_EQ(app.world().hitTest(app.centreOf(lock)), lock) << name;
    }
}

}  // namespace
}  // namespace cin
