// The twenty-wallpaper set from the player's side: a toggle stores its wallpaper under
// "toggleOn", the shop's background follows at once, other screens on their next load, and the
// shop opens with the stored toggle on again.
#include <gtest/gtest.h>

#include "assets/Art.h"
#include "platform/build.h"
#include "scenes/ScreenParts.h"
#include "scenes/Screens.h"
#include "wallpapers/ShopTestSupport.h"

namespace cin {
namespace {

using shop_test::kShop;
using shop_test::pictureOf;

// Must differ from kShop, because TwoScreens registers both numbers in one world.
constexpr int kOther = 1;

std::string thumb(int n) {
    return "Wallpaper20 " + std::to_string(n);
}
std::string wallpaper(int n) {
    return "wallpaper20_" + std::to_string(n);
}

// The shop, and a plain screen with a background of its own, as the menus and the game have.
struct TwoScreens {
    // The app's own registration is switched off because the constructor adds both screens itself.
    HeadlessApp app{HeadlessOptions{.registerScreens = false}};
    TwoScreens() {
        // The backdrop starts without a picture, so an empty name later shows that no wallpaper
        // was applied.
        app.world().addScreen(kOther, "", [](World&) {
            ScreenParts parts;
            parts.canvas = build::canvas("Canvas");
            parts.background = build::backdrop("Other background", parts.canvas, {});
            addBackground(parts);
        });
        app.world().addScreen(kShop, "", buildShopScreen);
    }
};

// Switches on three wallpapers in turn, going both up and down in number, and checks the stored
// number, the background and the check mark after each one.
TEST(Background, InTheShopFollowsTheToggleThePlayerSwitchesOn) {
    HeadlessApp app;
    app.load(kShop);
    const std::string layoutPicture = pictureOf(app, "Background");
    for (int n : {4, 17, 9}) {
        // The wallpaper is unlocked first so that its toggle can be clicked.
        shop_test::unlockBackground(app, n);
        shop_test::clickInShop(app, thumb(n) + " toggle");
        app.step();  // the background may run before the toggles' handler in a frame
        EXPECT_EQ(app.prefs().getInt("toggleOn", 0), n);
        EXPECT_EQ(pictureOf(app, "Background"), wallpaper(n));
        EXPECT_TRUE(shop_test::shown(app, thumb(n) + " check"));
    }
    // If the layout had already shown wallpaper 9, the last round could have passed without any
    // change of picture.
    EXPECT_NE(layoutPicture, wallpaper(9));
    // The toggles exclude each other: switching on 9 must have left 4 and 17 off.
    for (int n : {4, 17})
        EXPECT_FALSE(shop_test::need(app, thumb(n) + " toggle")->get<Toggle>()->isOn()) << n;
}

// Three frames in the shop must not write "toggleOn" by themselves. Otherwise merely opening the
// shop would change the backgrounds of other screens.
TEST(Background, AFreshInstallationKeepsTheLayoutsPicturesEverywhere) {
    TwoScreens s;
    s.app.load(kShop);
    s.app.step(3);
    EXPECT_EQ(pictureOf(s.app, "Background"), art::backgroundGradient()->name);
    EXPECT_FALSE(s.app.prefs().hasKey("toggleOn"));
    s.app.load(kOther);
    EXPECT_EQ(pictureOf(s.app, "Other background"), "");
}

// One stored number and whether it names a wallpaper of the set, which runs from 1 to 20.
struct StoredCase {
    int toggleOn;
    bool applied;
    friend std::ostream& operator<<(std::ostream& os, const StoredCase& c) {
        return os << "toggleOn " << c.toggleOn;
    }
};

class StoredBackground : public ::testing::TestWithParam<StoredCase> {};

// No step() follows the load, so the picture must be in place before the first frame is run.
TEST_P(StoredBackground, ShowsOnEveryScreenFromItsFirstFrame) {
    TwoScreens s;
    s.app.prefs().setInt("toggleOn", GetParam().toggleOn);
    for (int screen : {kOther, kShop}) {
        s.app.load(screen);
        const std::string name = screen == kShop ? "Background" : "Other background";
        if (GetParam().applied) {
            EXPECT_EQ(pictureOf(s.app, name), wallpaper(GetParam().toggleOn)) << screen;
        } else {
            // rfind with position 0 tests only the beginning: "wallpaper20_3" gives 0, while an
            // empty name gives npos. Any picture outside the set passes.
            EXPECT_NE(pictureOf(s.app, name).rfind("wallpaper20_", 0), 0u) << screen;
        }
    }
}

// 1 and 20 are the ends of the range, 0 and 21 lie just outside it, and -3 covers negative
// numbers.
INSTANTIATE_TEST_SUITE_P(Values, StoredBackground,
                         ::testing::Values(StoredCase{1, true}, StoredCase{20, true},
                                           StoredCase{0, false}, StoredCase{21, false},
                                           StoredCase{-3, false}));

// Five frames with 11 stored still show 3, as this screen reads the number when it loads and not
// on each frame. Loading it again picks up 11.
TEST(Background, ElsewhereChangesOnlyWhenTheScreenIsLoadedAgain) {
    TwoScreens s;
    s.app.prefs().setInt("toggleOn", 3);
    s.app.load(kOther);
    s.app.prefs().setInt("toggleOn", 11);
    s.app.step(5);
    EXPECT_EQ(pictureOf(s.app, "Other background"), wallpaper(3));
    s.app.load(kOther);
    EXPECT_EQ(pictureOf(s.app, "Other background"), wallpaper(11));
}

// While the shop is open the toggle that is on decides, not the stored number: 7 is loaded, 2 is
// written from outside, and one frame later 7 is back.
TEST(Background, TheShopOpensWithTheStoredToggleOnAndKeepsStoringIt) {
    HeadlessApp app;
    app.prefs().setInt("toggleOn", 7);
    app.load(kShop);
    auto* toggle = shop_test::need(app, thumb(7) + " toggle")->get<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(shop_test::need(app, thumb(7) + " check")->activeSelf());
    app.prefs().setInt("toggleOn", 2);  // rewritten from the toggle on the next frame
    app.step();
    EXPECT_EQ(app.prefs().getInt("toggleOn", 0), 7);
    EXPECT_EQ(pictureOf(app, "Background"), wallpaper(7));
}

// The test takes no step of its own between the click and leaving, so the choice must not depend
// on a further frame in the shop.
TEST(Background, TheChoiceSurvivesLeavingTheShop) {
    TwoScreens s;
    s.app.load(kShop);
    shop_test::unlockBackground(s.app, 12);
    shop_test::clickInShop(s.app, thumb(12) + " toggle");
    s.app.load(kOther);
    EXPECT_EQ(pictureOf(s.app, "Other background"), wallpaper(12));
    s.app.load(kShop);
    EXPECT_TRUE(shop_test::need(s.app, thumb(12) + " toggle")->get<Toggle>()->isOn());
}

}  // namespace
}  // namespace cin
