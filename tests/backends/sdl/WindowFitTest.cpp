// Fitting the window onto the displays, on plain numbers: the first window in the phone's shape
// on the usable area, a stored window pulled back onto a display, a given size with its title
// bar in reach.
#include <gtest/gtest.h>

#include <vector>

#include "backends/sdl/WindowFit.h"

namespace cin::window_fit {
namespace {

constexpr Frame kTitleBar{0, 30, 0, 0};

struct FirstCase {
    const char* name;
    Box usable;
    Box want;  // the window's inside
};

TEST(WindowFit, TheFirstWindowKeepsThePhoneShapeInsideTheUsableArea) {
    const FirstCase cases[] = {
        // A panel of 32 px at the top of a 1024x768 screen: 540x960 does not fit.
        {"1024x768 with a top panel", {0, 32, 1024, 736}, {313, 62, 397, 706}},
        {"1280x720", {0, 0, 1280, 690}, {454, 30, 371, 660}},
        // A display large enough opens the window at its own size, centred.
        {"1920x1080 beside another", {1920, 0, 1920, 1050}, {2610, 60, 540, 960}},
        {"1080x1920 upright", {0, 0, 1080, 1920}, {270, 495, 540, 960}},
    };
    for (const FirstCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Box b = fitNewWindow(540, 960, c.usable, kTitleBar);
        EXPECT_EQ(b, c.want) << b.x << "," << b.y << " " << b.w << "x" << b.h;
        EXPECT_GE(b.y - kTitleBar.top, c.usable.y);  // the title bar is on the screen
        EXPECT_LE(b.y + b.h, c.usable.y + c.usable.h);
        EXPECT_NEAR(double(b.w) / b.h, 540.0 / 960.0, 0.005);
    }
}

struct PullCase {
    const char* name;
    Box stored;
    bool mayShrink;
    Box want;
};

TEST(WindowFit, AWindowThatNoLongerFitsComesBackOntoADisplay) {
    // Two displays side by side; the right one is smaller and lower.
    const std::vector<Box> displays{{0, 0, 1024, 768}, {1024, 100, 800, 600}};
    const PullCase cases[] = {
        {"fits as it is", {100, 80, 540, 600}, true, {100, 80, 540, 600}},
        {"from a larger screen: past the bottom", {200, 500, 400, 600}, true, {200, 168, 400, 600}},
        {"title bar above the screen", {300, -76, 414, 736}, true, {300, 30, 414, 736}},
        {"too tall: shrunk in its shape", {0, 0, 540, 960}, true, {0, 30, 415, 738}},
        {"on a display that is gone", {5000, 3000, 540, 700}, true, {1385, 130, 439, 570}},
        {"mostly on the right display", {1500, 200, 400, 400}, true, {1424, 200, 400, 400}},
        // A size the player gave stays; its title bar comes into reach.
        {"given size, taller than the screen", {-20, -100, 700, 1400}, false, {0, 30, 700, 1400}},
        {"given size, wider than the screen", {-300, 50, 1500, 500}, false, {0, 50, 1500, 500}},
    };
    for (const PullCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Box b = pullOntoDisplay(c.stored, displays, kTitleBar, c.mayShrink);
        EXPECT_EQ(b, c.want) << b.x << "," << b.y << " " << b.w << "x" << b.h;
    }
    EXPECT_EQ(pullOntoDisplay({-9000, 5, 300, 300}, {}, kTitleBar, true),
              (Box{-9000, 5, 300, 300}));
}

}  // namespace
}  // namespace cin::window_fit
