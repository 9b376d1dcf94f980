// The line drawer: line names and shape, calls that must change nothing, the hint colour cycle,
// and the board's line lists starting empty on every new game screen.
#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

class LineDrawerTest : public BoardFixture {
  protected:
    void SetUp() override { play(4, "8x8"); }
    LineDrawer& drawer() { return *gm().lineDrawer; }
};

TEST_F(LineDrawerTest, LinesAreNamedByTheNumberOfLinesFinishedBeforeThem) {
    find(0);
    ASSERT_TRUE(app->find("Line0"));
    EXPECT_EQ(app->find("Line0")->tag(), "Line");
    drag(0, 10);  // not straight: made as "Line1" and removed
    EXPECT_FALSE(app->find("Line1"));
    ASSERT_TRUE(app->press(tile(3)));
    EXPECT_TRUE(app->find("Line2"));
    EXPECT_EQ(drawer().linesMade, 2);
    app->release();
    EXPECT_EQ(drawer().linesMade, 3);
}

TEST_F(LineDrawerTest, FinishingWithNoLineAndATileSelectedWithoutAPressChangeNothing) {
    drawer().endSelectionLine({1, 2, 0});
    EXPECT_EQ(drawer().linesMade, 0);
    // A tile that is the selected control while the pointer did not go down starts no line.
    ui::setSelected(gm().tileAt(3));
    app->step(2);
    EXPECT_FALSE(drawer().selectionLine);
    EXPECT_EQ(linesOnBoard(), 0u);
    EXPECT_EQ(drawer().linesMade, 0);
    EXPECT_TRUE(app->audio().oneShots().empty());
}

TEST_F(LineDrawerTest, HintColourRunsThroughItsPaletteEveryThirtySixFrames) {
    const std::vector<Color> palette = {{0, 0, 1, 0.7f},
                                        {0.5f, 0.5f, 0.5f, 0.7f},
                                        {0, 1, 0, 0.7f},
                                        {1, 0, 0, 0.7f},
                                        {1, 235 / 255.0f, 4 / 255.0f, 0.7f}};
    // The first frame ran with the load: the target stays for 36 frames, then moves on.
    const Color layoutColour = drawer().hintMaterial->color;
    std::vector<int> targets;
    for (int step = 0; step < 6; ++step) {
        targets.push_back(drawer().colourIndex);
        EXPECT_EQ(drawer().hintColours[size_t(drawer().colourIndex)], palette[size_t(step % 5)]);
        app->step(36);
    }
    EXPECT_EQ(targets, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    // Meanwhile the hint material has moved from its layout colour towards the palette.
    EXPECT_NE(drawer().hintMaterial->color, layoutColour);
}

TEST_F(LineDrawerTest, ListsOfLinesStartEmptyOnTheNextBoard) {
    find(0);
    gm().showHint();
    ASSERT_EQ(drawer().selectionLines.size(), 1u);
    ASSERT_EQ(drawer().hintLines.size(), 1u);
    ASSERT_TRUE(app->click("ClearButton"));
    gm().nextBoard();
    app->step();
    EXPECT_TRUE(drawer().selectionLines.empty());
    EXPECT_TRUE(drawer().hintLines.empty());
    EXPECT_TRUE(drawer().selectionLinesShown.empty());
    EXPECT_TRUE(drawer().hintLinesShown.empty());
    // A wrong selection on the new board removes its own line and nothing else breaks.
    drag(0, 10);
    EXPECT_EQ(linesOnBoard(), 0u);
    find(0);
    EXPECT_EQ(linesOnBoard(), 1u);
    EXPECT_TRUE(app->find("Line1"));
}

}  // namespace
}  // namespace cin::testing
