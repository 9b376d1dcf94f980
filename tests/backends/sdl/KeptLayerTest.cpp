// Keeping the still bottom of the picture in a layer must not change a single pixel: frames
// drawn with the kept layer equal frames drawn from scratch, while a line moves over the board.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "assets/FontLocator.h"
#include "backends/headless/HeadlessApp.h"
#include "backends/sdl/FontChoice.h"
#include "backends/sdl/TreeRenderer.h"
#include "puzzle/GameManager.h"
#include "support/MemoryTarget.h"

namespace cin {
namespace {

using Target = test::MemoryTarget;

TEST(KeptLayerTest, FramesWithTheKeptBoardEqualFramesDrawnFromScratch) {
    std::string error;
    auto fonts = locateFonts(fontSearchDirs(), error);
    ASSERT_TRUE(fonts) << error;
    HeadlessOptions o;
    o.seed = 3;
    o.width = 540;
    o.height = 960;
    HeadlessApp app(std::move(o));
    app.prefs().setInt("PractiseLevels", 4);
    app.prefs().setString("LevelType", "10x10");
    app.load(3);
    ASSERT_TRUE(GameManager::current);
    Target kept(*fonts, true), fresh(*fonts, false);

    auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(kept.draw(app.world()) == fresh.draw(app.world()));
    };
    same("still board");
    same("still board again, now from the layer");
    ASSERT_TRUE(app.press("Tile : 0"));
    same("the line starts");
    for (int t : {1, 2, 3, 4}) {
        ASSERT_TRUE(app.enter("Tile : " + std::to_string(t)));
        same("the line grows");
    }
    app.release();
    app.step(2);
    same("the line is gone, the board as before");
    const model::HiddenNumber first = GameManager::current->board().numbers[0];
    ASSERT_TRUE(app.press("Tile : " + std::to_string(first.start)));
    ASSERT_TRUE(app.enter("Tile : " + std::to_string(first.end)));
    app.release();
    same("a number found: its entry fades in the list");
    app.step(30);
    same("the fade done");
}

}  // namespace
}  // namespace cin
