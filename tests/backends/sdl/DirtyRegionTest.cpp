// Redrawing only what changed must not change a single pixel: every frame of a drag drawn over
// the last one, in its changed part alone, equals the same frame drawn whole from scratch.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "assets/FontLocator.h"
#include "backends/headless/HeadlessApp.h"
#include "backends/sdl/FontChoice.h"
#include "backends/sdl/TreeRenderer.h"
#include "puzzle/GameManager.h"
#include "puzzle/RejectedTrace.h"
#include "support/MemoryTarget.h"

namespace cin {
namespace {

using Target = test::MemoryTarget;

class DirtyRegionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DirtyRegionTest, EveryFrameOfADragEqualsTheFrameDrawnWhole) {
    std::string error;
    auto fonts = locateFonts(fontSearchDirs(), error);
    ASSERT_TRUE(fonts) << error;
    HeadlessOptions o;
    o.seed = 5;
    o.width = 540;
    o.height = 960;
    HeadlessApp app(std::move(o));
    app.prefs().setInt("PractiseLevels", 4);
    app.prefs().setString("LevelType", GetParam());
    app.load(3);
    ASSERT_TRUE(GameManager::current);
    Target partial(*fonts, true), whole(*fonts, false);

    int frame = 0, drawnInPart = 0, drawnInBands = 0;
    auto same = [&](const char* when) {
        SCOPED_TRACE(testing::Message() << when << ", frame " << frame++);
        const std::vector<Uint8> got = partial.draw(app.world(), true);
        ASSERT_TRUE(got == whole.draw(app.world(), false));
        const SDL_Rect& a = partial.last;
        if (a.w <= 0 || a.h <= 0 || (a.w == 540 && a.h == 960)) return;
        ++drawnInPart;
        // The parts lie inside the box round them and never overlap.
        long long area = 0;
        const std::vector<SDL_Rect>& parts = partial.tree->drawnParts();
        for (size_t i = 0; i < parts.size(); ++i) {
            SDL_Rect inside{};
            ASSERT_TRUE(SDL_IntersectRect(&parts[i], &a, &inside) &&
                        SDL_RectEquals(&inside, &parts[i]));
            for (size_t k = 0; k < i; ++k) ASSERT_FALSE(SDL_HasIntersection(&parts[i], &parts[k]));
            area += (long long)parts[i].w * parts[i].h;
        }
        if (area * 2 < (long long)a.w * a.h) ++drawnInBands;
    };
    // Now and then, the picture also equals one drawn by a renderer that has drawn nothing
    // before: what it keeps from frame to frame (the layer, the shapes) must not go stale.
    auto asIfNew = [&](const char* when) {
        SCOPED_TRACE(testing::Message() << when << ", drawn from nothing");
        const std::vector<Uint8> got = partial.draw(app.world(), true);
        Target fresh(*fonts, false);
        ASSERT_TRUE(got == fresh.draw(app.world()));
    };
    same("still board");
    same("still board again, now over the layer");
    same("nothing changed");

    // A finger that moves a few pixels a frame: down the diagonal, back, and across.
    const Vec2 from = app.centreOf(app.find("Tile : 0"));

    app.pressAt(from);
    same("the line starts");
    for (int i = 1; i <= 60; ++i) {
        app.moveTo({from.x + float(i) * 5.5f, from.y + float(i) * 4.5f});
        same("down the diagonal");
    }
    asIfNew("at the end of the diagonal");
    for (int i = 60; i >= 0; i -= 3) {
        app.moveTo({from.x + float(i) * 5.5f, from.y + float(i) * 1.5f});
        same("back, flatter");
    }
    asIfNew("back");
    for (int i = 1; i <= 40; ++i) {
        app.moveTo({from.x + float(i) * 9.0f, from.y});
        same("along the top row");
    }
    for (int i = 1; i <= 30; ++i) {
        app.moveTo({from.x + 360.0f + float(i) * 12.0f, from.y - float(i) * 15.0f});
        same("off the board and out of the window");
    }
    asIfNew("out of the window");
    app.release();
    same("released off the board");
    app.step(2);
    same("the line is gone");

    // A selection that is no listed number: its trace fades away.
    ASSERT_TRUE(app.press("Tile : 0"));
    same("pressed again");
    ASSERT_TRUE(app.enter("Tile : 1"));
    same("one tile on");
    app.release();
    same("released on no number");
    ASSERT_NE(app.find(RejectedTrace::kName), nullptr);
    while (app.find(RejectedTrace::kName)) {
        app.step();
        same("the rejected trace fades");
        if (frame % 5 == 0) asIfNew("the rejected trace fading");
    }

    const model::HiddenNumber first = GameManager::current->board().numbers[0];
    ASSERT_TRUE(app.press("Tile : " + std::to_string(first.start)));
    same("pressed on a number's first tile");
    ASSERT_TRUE(app.enter("Tile : " + std::to_string(first.end)));
    same("on its last tile");
    app.release();
    same("a number found");
    for (int i = 0; i < 30; ++i) {
        app.step();
        same("its entry fades in the list");
    }
    asIfNew("the number's line stays");
    // The line snaps from tile to tile, but the frames it moved must have gone in parts, or this
    // test shows nothing; and a diagonal line's frames in bands that leave most of its box alone.
    EXPECT_GT(drawnInPart, 10);
    EXPECT_GT(drawnInBands, 5);
}

INSTANTIATE_TEST_SUITE_P(Boards, DirtyRegionTest, ::testing::Values("10x10", "20x20"));

}  // namespace
}  // namespace cin
