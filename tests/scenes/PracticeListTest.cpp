// The practice board's number list shows its three numbers at their full size in every window,
// as the tall practice cells leave room above and below them; only a list that would really
// leave its panel (nine numbers in the practice cells, from a hand-edited store) is scaled down.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScreenRects.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace cin {
namespace {

struct Window {
    int w, h;
};
const Window kWindows[] = {{540, 960}, {1024, 768}, {1280, 720}, {1920, 1080}, {1000, 420}};

std::unique_ptr<HeadlessApp> gameScreen(Window win, int practiseLevels) {
    HeadlessOptions o;
    o.seed = 7;
    o.width = win.w;
    o.height = win.h;
    auto app = std::make_unique<HeadlessApp>(std::move(o));
    app->prefs().setInt("PractiseLevels", practiseLevels);
    app->prefs().setString("LevelType", "10x10");
    app->load(3);
    app->step(3);
    return app;
}

// The centres of the list's numbers, and the panel's box, on the screen.
void expectNumbersInsidePanel(HeadlessApp& app, int count) {
    const ScreenRect panel = screenRectOf(*app.find("NumberList"));
    for (int i = 0; i < count; ++i) {
        Object* label = app.find("Text : " + std::to_string(i));
        ASSERT_TRUE(label);
        const ScreenRect r = screenRectOf(*label);
        const float x = r.left + r.width / 2, y = r.top + r.height / 2;
        EXPECT_GT(x, panel.left) << i;
        EXPECT_LT(x, panel.right()) << i;
        EXPECT_GT(y, panel.top) << i;
        EXPECT_LT(y, panel.bottom()) << i;
    }
}

TEST(PracticeList, ThreeNumbersShowAtFullSizeInEveryWindow) {
    for (Window win : kWindows) {
        SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
        auto app = gameScreen(win, 1);
        Object* list = app->find("textcontainer");
        ASSERT_TRUE(list);
        EXPECT_FLOAT_EQ(list->rect.localScale.x, 1.0f);
        EXPECT_FLOAT_EQ(list->rect.localScale.y, 1.0f);
        expectNumbersInsidePanel(*app, 3);
    }
}

TEST(PracticeList, NineNumbersInThePracticeCellsAreScaledIntoThePanel) {
    // Practice over, yet every counter still at 1: the list keeps the practice cells.
    for (Window win : kWindows) {
        SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
        auto app = gameScreen(win, 4);
        Object* list = app->find("textcontainer");
        ASSERT_TRUE(list);
        EXPECT_LT(list->rect.localScale.x, 0.5f);
        expectNumbersInsidePanel(*app, 9);
    }
}

}  // namespace
}  // namespace cin
