// The sixteen-wallpaper chooser: in the shop it follows "bgTemp" and the lock keys; on a small
// screen of pressable tagged buttons its press handlers store only confirmed choices.
#include <gtest/gtest.h>

#include <optional>

#include "platform/build.h"
#include "wallpapers/GalleryChooser.h"
#include "wallpapers/ShopTestSupport.h"
#include "wallpapers/WallpaperKeys.h"

namespace cin {
namespace {

using shop_test::kShop;
using shop_test::pictureOf;
using shop_test::shown;

std::string thumb(int n) {
    return "Wallpaper16 " + std::to_string(n);
}
std::string wallpaper(int n) {
    return "wallpaper16_" + std::to_string(n);
}
constexpr const char* kPreview = "Gallery preview picture";

// Unlocking adds up while the shop stays loaded: after 5 and then 9, both are open. A new load
// starts again from the stored keys, where only 9 is left, so 5 is locked.
TEST(Chooser, ShowsTheStoredChoiceBeforeTheFirstFrameAndKeepsEarlierOnesUnlocked) {
    HeadlessApp app;
    app.prefs().setInt("bgTemp", 5);
    // The checks follow the load without a step(), so the choice must already be applied by then.
    app.load(kShop);
    EXPECT_EQ(pictureOf(app, kPreview), wallpaper(5));
    EXPECT_FALSE(shown(app, thumb(5) + " lock"));
    EXPECT_TRUE(shown(app, thumb(5) + " toggle"));

    app.prefs().setInt("bgTemp", 9);
    app.step();
    EXPECT_EQ(pictureOf(app, kPreview), wallpaper(9));
    EXPECT_FALSE(shown(app, thumb(9) + " lock"));
    EXPECT_TRUE(shown(app, thumb(9) + " toggle"));
    EXPECT_FALSE(shown(app, thumb(5) + " lock"));  // stays until the shop is loaded again
    EXPECT_TRUE(shown(app, thumb(5) + " toggle"));

    app.load(kShop);
    EXPECT_TRUE(shown(app, thumb(5) + " lock"));
    EXPECT_FALSE(shown(app, thumb(5) + " toggle"));
}

// 0 and 17 lie just outside 1 to 16. Such a number must neither change the preview nor unlock a
// thumbnail. Each value gets a new app, so nothing carries over.
TEST(Chooser, IgnoresStoredNumbersOutsideTheSet) {
    for (int stored : {0, 17, -5}) {
        HeadlessApp app;
        app.prefs().setInt("bgTemp", stored);
        app.load(kShop);
        app.step(2);
        const std::string layout = pictureOf(app, kPreview);
        EXPECT_EQ(layout.rfind("wallpaper16_", 0), std::string::npos) << stored;
        for (int n = 1; n <= 16; ++n) EXPECT_TRUE(shown(app, thumb(n) + " lock")) << stored;
    }
}

// The 2 in "lock4" shows that being non-zero is not enough.
TEST(Chooser, ALockKeyOfExactlyOneUnlocksItsWallpaper) {
    HeadlessApp app;
    app.prefs().setInt("lock3", 1);
    app.prefs().setInt("lock4", 2);
    app.load(kShop);
    EXPECT_FALSE(shown(app, thumb(3) + " lock"));
    EXPECT_TRUE(shown(app, thumb(3) + " toggle"));
    EXPECT_TRUE(shown(app, thumb(4) + " lock"));
    EXPECT_FALSE(shown(app, thumb(4) + " toggle"));
    // Written after the load, so it takes effect only if the chooser reads the lock keys again
    // while running.
    app.prefs().setInt("lock16", 1);
    app.step();
    EXPECT_TRUE(shown(app, thumb(16) + " toggle"));
}

// Sixteen pressable buttons tagged as in the shop, a confirm button, and the chooser.
struct PressFixture {
    // Declared before `app` because the app's network is built from a reference to it: it must be
    // set first and outlive the app. Tests change it to go offline in the middle of a run.
    bool network = true;
    HeadlessApp app;
    // Set by the screen builder, which runs through load(0) at the end of the constructor. The
    // preview object holds the component, so this pointer does not own it.
    GalleryChooser* chooser = nullptr;

    PressFixture() : app(options(network)) {
        app.world().addScreen(0, "", [this](World&) {
            Object* root = build::canvas("Canvas");
            Object* preview = build::picture("Preview", root, {100, 100}, {0, 500}, {});
            chooser = preview->add<GalleryChooser>();
            for (int n = 1; n <= 16; ++n) {
                // Buttons are 36 wide and 40 apart, from x = -260 for the first to 340 for the
                // sixteenth, so neighbours do not overlap and a click reaches one button.
                Object* b = build::button(thumb(n), root, {36, 80}, {-300.0f + 40 * n, 0}, {},
                                          {1, 1, 1, 1}, [this] { chooser->onWallpaperPressed(); });
                // The words are indexed from zero, so wallpaper 7 carries tagWords()[6].
                b->setTag(wallpaper_keys::tagWords()[n - 1]);
            }
            build::button("Confirm", root, {200, 80}, {0, -300}, {}, {1, 1, 1, 1},
                          [this] { chooser->confirmLastPress(); });
        });
        app.load(0);
    }
    // Takes the flag by reference so that the network object follows later changes to the
    // fixture's member.
    static HeadlessOptions options(bool& network) {
        HeadlessOptions o;
        o.registerScreens = false;
        o.web = std::make_unique<shop_test::SwitchableNetwork>(network);
        return o;
    }
};

// One press: the word stored under "Btn", the button pressed, the network state and the number
// expected in "bgTemp" afterwards.
struct PressCase {
    std::optional<std::string> btn;  // "Btn", or absent
    int pressed;
    bool network;
    int stored;  // 0: "bgTemp" not written
    friend std::ostream& operator<<(std::ostream& os, const PressCase& c) {
        return os << "Btn " << c.btn.value_or("(absent)") << ", pressed " << c.pressed
                  << (c.network ? ", online" : ", offline");
    }
};

class ChooserPress : public ::testing::TestWithParam<PressCase> {};

// "Btn" and the network are set after the screen has loaded, so the press handler must read both
// at the time of the press.
TEST_P(ChooserPress, StoresThePressedWallpaperOnlyWhenConfirmedAndOnline) {
    const PressCase& c = GetParam();
    PressFixture f;
    if (c.btn) f.app.prefs().setString("Btn", *c.btn);
    f.network = c.network;
    ASSERT_TRUE(f.app.click(thumb(c.pressed)));
    // The pressed tag is remembered even when nothing is stored, which is what a later
    // confirmation relies on.
    EXPECT_EQ(f.chooser->pressedTag, wallpaper_keys::tagWords()[c.pressed - 1]);
    // Looks for the key itself, because reading with a default of 0 could not tell a missing key
    // from a stored 0.
    if (c.stored == 0) {
        EXPECT_FALSE(f.app.prefs().hasKey("bgTemp"));
    } else {
        EXPECT_EQ(f.app.prefs().getInt("bgTemp", 0), c.stored);
    }
}

// A choice is stored only when the word matches the pressed button exactly and the network is on.
// An absent word, another button's word, a capital letter or a missing final "t" stores nothing.
// Wallpapers 1 and 16 cover both ends of the set.
INSTANTIATE_TEST_SUITE_P(
    Presses, ChooserPress,
    ::testing::Values(PressCase{std::nullopt, 7, true, 0}, PressCase{"sevent", 7, true, 7},
                      PressCase{"sevent", 7, false, 0}, PressCase{"sevent", 6, true, 0},
                      PressCase{"Sevent", 7, true, 0}, PressCase{"seven", 7, true, 0},
                      PressCase{"sixteent", 16, true, 16}, PressCase{"onet", 1, true, 1}));

// The offline press stores nothing but leaves its tag behind. Confirming compares that tag with
// "Btn" again and stores 1, although the network is still off.
TEST(ChooserConfirm, RepeatsTheTestForTheLastPressWithoutTheNetwork) {
    PressFixture f;
    f.app.prefs().setString("Btn", "onet");
    f.network = false;
    ASSERT_TRUE(f.app.click(thumb(1)));
    EXPECT_FALSE(f.app.prefs().hasKey("bgTemp"));
    // Cleared so that the comparison below sees only what the confirmation logs.
    f.app.log().clear();
    ASSERT_TRUE(f.app.click("Confirm"));
    EXPECT_EQ(f.app.prefs().getInt("bgTemp", 0), 1);
    EXPECT_EQ(f.app.log().lines(), std::vector<std::string>{"Hello "});
}

// The same path as in the test before, but with wallpaper 2: the number is stored and the log
// stays empty.
TEST(ChooserConfirm, GreetsOnlyForTheFirstWallpaper) {
    PressFixture f;
    f.app.prefs().setString("Btn", "twot");
    f.network = false;
    ASSERT_TRUE(f.app.click(thumb(2)));
    f.app.log().clear();
    ASSERT_TRUE(f.app.click("Confirm"));
    EXPECT_EQ(f.app.prefs().getInt("bgTemp", 0), 2);
    EXPECT_TRUE(f.app.log().lines().empty());
}

// The network is on and "Btn" holds a valid word, so the missing press is the only reason that
// nothing is stored.
TEST(ChooserConfirm, DoesNothingBeforeAnyPress) {
    PressFixture f;
    f.app.prefs().setString("Btn", "onet");
    ASSERT_TRUE(f.app.click("Confirm"));
    EXPECT_FALSE(f.chooser->pressedTag.has_value());
    EXPECT_FALSE(f.app.prefs().hasKey("bgTemp"));
}

}  // namespace
}  // namespace cin
