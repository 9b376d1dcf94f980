// The game screen in every window shape: the board takes the larger share, the list and the
// buttons beside or above it keep to what they need, and nothing overlaps or leaves the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScreenRects.h"

namespace cin {
namespace {

struct ShapeCase {
    int w, h;
    float leastBoard;  // the board frame's side, in pixels
};

const ShapeCase kShapes[] = {
    // A short wide window: the board fills the height; a square one: the board beside the list.
    {1000, 420, 400}, {700, 700, 370},    {1024, 768, 540},
    {1280, 720, 690}, {1920, 1080, 1030}, {540, 960, 455},
};

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return std::min(a.right(), b.right()) > std::max(a.left, b.left) &&
           std::min(a.bottom(), b.bottom()) > std::max(a.top, b.top);
}

TEST(WindowShapes, TheBoardTakesTheLargerShareAndTheListWhatItNeeds) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        HeadlessOptions o;
        o.seed = 7;
        o.width = c.w;
        o.height = c.h;
        HeadlessApp app(std::move(o));
        app.prefs().setInt("PractiseLevels", 4);
        app.prefs().setString("LevelType", "20x20");
        for (const char* key : {"L8", "L10", "L12", "L15", "L20"}) app.prefs().setInt(key, 4);
        app.load(3);
        app.step(2);
        const ScreenRect board = screenRectOf(*app.find("BoardFrame"));
        const ScreenRect list = screenRectOf(*app.find("NumberList"));
        EXPECT_GE(board.height, c.leastBoard);
        EXPECT_GE(board.width * board.height, 2 * list.width * list.height);
        EXPECT_LE(list.width, 1.1f * board.width);
        for (const char* name : {"BoardFrame", "NumberList", "HintButton", "ClearButton",
                                 "BackButton", "LevelNumber"}) {
            const ScreenRect r = screenRectOf(*app.find(name));
            EXPECT_EQ(whyHidden(app.world(), *app.find(name)), "") << name;
            EXPECT_GE(r.left, 0) << name;
            EXPECT_GE(r.top, 0) << name;
            EXPECT_LE(r.right(), float(c.w) + 0.5f) << name;
            EXPECT_LE(r.bottom(), float(c.h) + 0.5f) << name;
            if (std::string(name) != "BoardFrame") {
                EXPECT_FALSE(overlap(r, board)) << name;
            }
        }
    }
}

}  // namespace
}  // namespace cin
