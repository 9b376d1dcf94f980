// WallpaperToggleRecorder and WallpaperToggleRestorer on a small screen of twenty ungrouped
// toggles, where several can be on at once (the shop groups its toggles, so there only one is).
#include <gtest/gtest.h>

#include <vector>

#include "platform/build.h"
#include "wallpapers/ShopTestSupport.h"
#include "wallpapers/WallpaperToggleRecorder.h"
#include "wallpapers/WallpaperToggleRestorer.h"

namespace cin {
namespace {

// Builds a screen 0 whose canvas carries both a recorder and a restorer wired to the same twenty
// toggles, so that the tests can watch the two work through the "toggleOn" preference. A test
// names the toggles the layout leaves on, sets the preference before load(0) if the restorer
// should see it, then reads back toggles or preference. The screen's builder holds a pointer to
// the Fixture, so the Fixture must stay where it was constructed.
struct Fixture {
    std::vector<int> onInLayout;  // wallpaper numbers whose toggle the layout leaves on
    HeadlessApp app{HeadlessOptions{.registerScreens = false}};

    explicit Fixture(std::vector<int> on = {}) : onInLayout(std::move(on)) {
        app.world().addScreen(0, "", [this](World&) {
            Object* root = build::canvas("Canvas");
            auto* handler = root->add<WallpaperToggleRecorder>();
            auto* saver = root->add<WallpaperToggleRestorer>();
            for (int n = 1; n <= 20; ++n) {
                auto* t = build::node("Toggle " + std::to_string(n), root)->add<Toggle>();
                for (int m : onInLayout)
                    if (m == n) t->setIsOn(true);
                // Wallpaper numbers run from 1 and array slots from 0, so "Toggle 20" sits in slot
                // 19 of both arrays.
                handler->toggles[n - 1] = t;
                saver->toggles[n - 1] = t;
            }
        });
    }
    Toggle* toggle(int n) {
        return shop_test::need(app, "Toggle " + std::to_string(n))->get<Toggle>();
    }
};

struct OnCase {
    std::vector<int> on;
    int stored;  // 0: "toggleOn" not written
    friend std::ostream& operator<<(std::ostream& os, const OnCase& c) {
        os << "on:";
        for (int n : c.on) os << " " << n;
        return os << " stored: " << c.stored;
    }
};

class WallpaperToggleRecorderChoiceTest : public ::testing::TestWithParam<OnCase> {};

TEST_P(WallpaperToggleRecorderChoiceTest, StoresTheLastToggleOnWith8To10AsOneChain) {
    Fixture f(GetParam().on);
    f.app.load(0);
    f.app.step(2);
    // With no toggle on, the key must stay absent altogether; reading it with a default of 0 could
    // not tell that from a stored 0.
    if (GetParam().stored == 0) {
        EXPECT_FALSE(f.app.prefs().hasKey("toggleOn"));
    } else {
        EXPECT_EQ(f.app.prefs().getInt("toggleOn", 0), GetParam().stored);
    }
}

// Among 8, 9 and 10 the lowest that is on wins, so {9, 10} stores 9; elsewhere the highest number
// wins, so {8, 12} stores 12. {10, 7} shows that the order of the list does not matter.
INSTANTIATE_TEST_SUITE_P(Toggles, WallpaperToggleRecorderChoiceTest,
                         ::testing::Values(OnCase{{}, 0}, OnCase{{1}, 1}, OnCase{{20}, 20},
                                           OnCase{{3, 5}, 5}, OnCase{{9, 10}, 9},
                                           OnCase{{8, 9, 10}, 8}, OnCase{{10}, 10},
                                           OnCase{{8, 12}, 12}, OnCase{{10, 7}, 10},
                                           OnCase{{2, 20}, 20}));

TEST(WallpaperToggleRecorderTest, KeepsTheStoredValueWhileNoToggleIsOn) {
    Fixture f({4});
    f.app.load(0);
    f.toggle(4)->setIsOn(false);
    // Written after the toggle went off, and different from 4, so a recorder that stored anything
    // in the next three frames would show.
    f.app.prefs().setInt("toggleOn", 17);
    f.app.step(3);
    EXPECT_EQ(f.app.prefs().getInt("toggleOn", 0), 17);
}

TEST(WallpaperToggleRestorerTest, RestoresBeforeTheFirstFrameWithoutSwitchingTheLayoutsToggleOff) {
    Fixture f({12});
    f.app.prefs().setInt("toggleOn", 5);
    f.app.load(0);  // runs the first frame: the restore comes before its per-frame calls
    EXPECT_TRUE(f.toggle(5)->isOn());
    EXPECT_TRUE(f.toggle(12)->isOn());
    // The restorer has turned 5 on beside the layout's 12, and the recorder then stores the later
    // of the two.
    EXPECT_EQ(f.app.prefs().getInt("toggleOn", 0), 12);
}

TEST(WallpaperToggleRestorerTest, AStoredNumberOutsideTheSetTurnsNothingOn) {
    for (int stored : {0, 21, -1}) {
        Fixture f;
        f.app.prefs().setInt("toggleOn", stored);
        f.app.load(0);
        for (int n = 1; n <= 20; ++n) EXPECT_FALSE(f.toggle(n)->isOn()) << stored << " " << n;
        // With nothing turned on the recorder has nothing to store, so even an unusable number is
        // left as it was.
        EXPECT_EQ(f.app.prefs().getInt("toggleOn", 0), stored);
    }
}

}  // namespace
}  // namespace cin
