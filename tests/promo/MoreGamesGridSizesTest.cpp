// The more-games grid and panel on displays of several sizes: the tuned table, the 40 % cells
// and the panel filling the display.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessApp.h"
#include "platform/ui.h"

namespace cin {
namespace {

struct Display {
    int w, h;
    Vec2 cell;
    Vec2 spacing;
};

class MoreGamesGridSizesTest : public ::testing::TestWithParam<Display> {};

TEST_P(MoreGamesGridSizesTest, SizesTheGridForTheDisplay) {
    const Display d = GetParam();
    HeadlessOptions o;
    o.width = d.w;
    o.height = d.h;
    HeadlessApp app(std::move(o));
    app.load(0);  // offline: the start screen follows in the next frame

    Object* grid = app.find("GameGrid");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->get<GridLayout>()->cellSize, d.cell);
    EXPECT_EQ(grid->get<GridLayout>()->spacing, d.spacing);
    EXPECT_EQ(app.find("MoreGames")->rect.size, (Vec2{float(d.w), float(d.h)}));
}

// Cells are W / 2.5 unless the table gives one; the layout's own spacing is W / 20.
INSTANTIATE_TEST_SUITE_P(
    Displays, MoreGamesGridSizesTest,
    ::testing::Values(
        Display{720, 1280, {350, 350}, {20, 20}}, Display{720, 1480, {350, 380}, {20, 20}},
        Display{1080, 2160, {432, 432}, {70, 80}}, Display{1080, 2340, {600, 600}, {-250, -100}},
        Display{1440, 3040, {576, 576}, {72, 72}}, Display{1440, 3240, {576, 576}, {57, 80}},
        Display{1440, 3300, {576, 576}, {60, 80}}, Display{1600, 3200, {640, 640}, {60, 80}},
        Display{1125, 2436, {450, 450}, {60, 80}}, Display{720, 1300, {288, 288}, {36, 36}}),
    [](const auto& info) {
        return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
    });

}  // namespace
}  // namespace cin
