// Building the board from the stored level: size, names and tags, what tiles and list show,
// level numbers, the practice layout, the seeded board, line widths and the grid's shape.
#include <cmath>
#include <set>
#include <string>

#include "platform/build.h"
#include "puzzle/BoardFixture.h"
#include "puzzle/BoardGridShape.h"

namespace cin::testing {
namespace {

// Tests that need no further preference call play(); those that set one first call open(), write
// it, and then load screen 3, because the board is built during that load.
class BoardSetupTest : public BoardFixture {};

TEST_F(BoardSetupTest, FirstLaunchStoresPracticeOneAndBuildsASixBySixPracticeBoard) {
    play(0, "");
    // No level type chosen: the board keeps its default side of 8 even on a practice level.
    EXPECT_EQ(app->prefs().getInt("PractiseLevels", 0), 1);
    EXPECT_EQ(app->find("container")->childCount(), 64u);
    EXPECT_EQ(app->find("textcontainer")->childCount(), 3u);

    play(0, "10x10");
    EXPECT_EQ(app->find("container")->childCount(), 36u);
    EXPECT_EQ(app->find("container")->get<GridLayout>()->constraintCount, 6);
    EXPECT_TRUE(app->find("Tile : 35"));
    EXPECT_FALSE(app->find("Tile : 36"));
    EXPECT_TRUE(app->find("Text : 2"));
    EXPECT_FALSE(app->find("Text : 3"));
    EXPECT_EQ(app->find("PractiseCaption")->get<Text>()->text, "Practise Level 1");
    EXPECT_EQ(app->find("PractiseCaption")->rect.localPosition, (Vec3{0, 430, 0}));
    Object* box = app->find("NumberList");
    EXPECT_EQ(box->rect.size, (Vec2{630, 188}));
    EXPECT_EQ(box->rect.localPosition, (Vec3{-315, 379, 0}));
    EXPECT_EQ(app->find("LevelNumber")->get<Text>()->text, "1");
    EXPECT_EQ(app->find("NextNumber")->get<Text>()->text, "2");
    auto* listGrid = app->find("textcontainer")->get<GridLayout>();
    EXPECT_EQ(listGrid->cellSize, (Vec2{200, 250}));
    EXPECT_EQ(listGrid->childAlignment, Alignment::MiddleCenter);
}

TEST_F(BoardSetupTest, FifteenBoardHasNamedTaggedTilesNineLabelsAndSquareCells) {
    open(4, "15x15");
    // Written between open() and load(3), as the length of the numbers is settled while the board
    // is built. With this counter at 5 the entries are expected to have six digits.
    app->prefs().setInt("L15", 5);
    app->load(3);
    Object* board = app->find("container");
    ASSERT_EQ(board->childCount(), 225u);
    for (int i = 0; i < 225; ++i) {
        Object* t = board->child(size_t(i));
        // An ASSERT, so one misnamed tile ends the test instead of filling the output with up to
        // 225 failures.
        ASSERT_EQ(t->name(), "Tile : " + std::to_string(i));
        EXPECT_EQ(t->tag(), "Tile");
        EXPECT_EQ(t->child(0)->tag(), "Unselected");
        EXPECT_TRUE(t->get<Button>());
    }
    EXPECT_EQ(app->find("textcontainer")->childCount(), 9u);
    EXPECT_EQ(app->find("Text : 8")->child(0)->get<Text>()->text.size(), 6u);
    auto* grid = board->get<GridLayout>();
    // BoardGridShape by itself gives 38 by 49 for this type, as the shape cases at the end expect.
    // On the game screen the cell ends up square.
    EXPECT_EQ(grid->cellSize, (Vec2{38, 38}));
    EXPECT_EQ(grid->constraintCount, 15);
    EXPECT_EQ(grid->childAlignment, Alignment::MiddleCenter);
    // A counter above 3, so not a practice level: the list keeps its layout, no caption shows.
    EXPECT_NE(app->find("textcontainer")->get<GridLayout>()->cellSize, (Vec2{200, 250}));
    EXPECT_EQ(app->find("PractiseCaption")->get<Text>()->text, "");
    EXPECT_NE(app->find("NumberList")->rect.size, (Vec2{630, 188}));
}

TEST_F(BoardSetupTest, LevelLabelsShowTheCompletedCountOfTheLevelTypePlusOne) {
    open(4, "12x12");
    // Six completed levels of this type make the seventh the current one and the eighth the next.
    app->prefs().setInt("12x12", 6);
    app->load(3);
    EXPECT_EQ(app->find("LevelNumber")->get<Text>()->text, "7");
    EXPECT_EQ(app->find("NextNumber")->get<Text>()->text, "8");
    EXPECT_FALSE(app->find("WonPopup")->activeSelf());
}

TEST_F(BoardSetupTest, UnknownLevelTypeKeepsTheDefaultEightByEightBoardWrappingAfterEight) {
    play(4, "6x6");
    EXPECT_EQ(app->find("container")->childCount(), 64u);
    auto* grid = app->find("container")->get<GridLayout>();
    EXPECT_EQ(grid->constraintCount, 8);
    Vec3 first = app->find("Tile : 0")->worldPosition();
    Vec3 below = app->find("Tile : 8")->worldPosition();
    EXPECT_NEAR(first.x, below.x, 1e-4);
    EXPECT_LT(below.y, first.y);
}

TEST_F(BoardSetupTest, TilesShowTheBoardsDigitsOnClearFacesAndTheListItsNumbersUnfound) {
    play(4, "10x10");
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        Object* t = gm().tileAt(i);
        EXPECT_EQ(t->get<Image>()->color, (Color{1, 1, 1, 0}));
        EXPECT_EQ(t->tag(), "Tile");
        EXPECT_EQ(t->child(0)->get<Text>()->text, std::string(1, board().digits[size_t(i)]));
        EXPECT_EQ(t->child(0)->get<Text>()->color, (Color{0, 0, 0, 1}));
    }
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(gm().listLabel(k)->text, number(size_t(k)).digits);
        EXPECT_EQ(gm().listLabel(k)->color, (Color{0, 0, 0, 1}));
    }
}

TEST_F(BoardSetupTest, TheSameSeedShowsTheSameBoard) {
    auto boardOf = [this](uint64_t seed) {
        play(4, "10x10", seed);
        return board();
    };
    const model::Board first = boardOf(42);
    EXPECT_EQ(boardOf(42), first);
    EXPECT_NE(boardOf(43).digits, first.digits);
}

// The number list as the player reads it: how many labels repeat one shown before them.
TEST_F(BoardSetupTest, TheListShowsEachNumberOnceUnlessTheStoreSaysOtherwise) {
    auto repeatedLabels = [this] {
        std::set<std::string> shown;
        int repeated = 0;
        for (int k = 0; gm().listLabel(k); ++k)
            repeated += shown.insert(gm().listLabel(k)->text).second ? 0 : 1;
        return repeated;
    };
    int repeatedWhenAllowed = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        play(5, "8x8", seed);
        EXPECT_EQ(repeatedLabels(), 0) << "seed " << seed;
        open(5, "8x8", seed);
        app->prefs().setInt("DistinctNumbers", 0);
        app->load(3);
        repeatedWhenAllowed += repeatedLabels();
    }
    // 8x8 boards list a number twice more often than not when the draws are kept as they come.
    EXPECT_GT(repeatedWhenAllowed, 0);
}

TEST_F(BoardSetupTest, SecondControllerOnOneScreenRemovesItselfAndKeepsTheFirst) {
    play(4, "8x8");
    GameManager* first = GameManager::current.get();
    build::node("Second", nullptr)->add<GameManager>();
    // The removal is checked after a step, which gives the second controller the chance to start
    // and take itself off.
    app->step();
    EXPECT_EQ(GameManager::current.get(), first);
    EXPECT_FALSE(app->find("Second"));
}

// Every board from 6 by 6 to 20 by 20: lines take the level's width, clearly narrower than a
// tile.
struct WidthCase {
    int practiceLevel;
    const char* type;
};

class LineWidthTest : public BoardFixture, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(LineWidthTest, SelectionLinesTakeTheBoardsWidthAndStayNarrowerThanATile) {
    const WidthCase& c = GetParam();
    play(c.practiceLevel, c.type);
    ASSERT_TRUE(app->press(tile(0)));
    auto lines = scene::findAllWithTag("Line");
    ASSERT_EQ(lines.size(), 1u);
    auto* line = lines[0]->get<LineRenderer>();
    ASSERT_TRUE(gm().rules().lineWidth);
    EXPECT_FLOAT_EQ(line->startWidth, *gm().rules().lineWidth);
    EXPECT_FLOAT_EQ(line->endWidth, *gm().rules().lineWidth);
    const Vec3 a = app->find(tile(0))->worldPosition();
    const Vec3 b = app->find(tile(1))->worldPosition();
    const float pitch = std::hypot(b.x - a.x, b.y - a.y);
    EXPECT_LT(line->startWidth, 0.75f * pitch);
    app->release();
}

INSTANTIATE_TEST_SUITE_P(Boards, LineWidthTest,
                         ::testing::Values(WidthCase{1, "20x20"}, WidthCase{4, "8x8"},
                                           WidthCase{4, "10x10"}, WidthCase{4, "12x12"},
                                           WidthCase{4, "15x15"}, WidthCase{4, "20x20"}));

// The grid shape on its own, one case of each kind (the figures of every level type are in
// tests/model/LevelRulesTest.cpp): practice boards the largest, a size of its own, and a level type
// outside the table leaving the grid as the layout made it.
struct ShapeCase {
    int practiceLevel;
    const char* type;
    int columns;
    Vec2 cell;
};

class BoardGridShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BoardGridShapeTest, ShapesTheGridForTheLevelType) {
    const ShapeCase& c = GetParam();
    HeadlessOptions o;
    o.registerScreens = false;
    HeadlessApp app(std::move(o));
    app.prefs().setInt("PractiseLevels", c.practiceLevel);
    app.prefs().setString("LevelType", c.type);
    GridLayout* grid = nullptr;
    app.world().addScreen(0, "", [&grid](World&) {
        Object* canvas = build::canvas("Canvas");
        grid = build::node("Board", canvas)->add<GridLayout>();
        grid->cellSize = {10, 20};
        grid->constraintCount = 3;
        canvas->add<BoardGridShape>()->gl = grid;
    });
    app.load(0);
    EXPECT_EQ(grid->constraint, GridLayout::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount, c.columns);
    EXPECT_EQ(grid->cellSize, c.cell);
}

INSTANTIATE_TEST_SUITE_P(Types, BoardGridShapeTest,
                         ::testing::Values(ShapeCase{2, "20x20", 6, {95, 122}},
                                           ShapeCase{4, "6x6", 6, {95, 122}},
                                           ShapeCase{4, "15x15", 15, {38, 49}},
                                           ShapeCase{4, "9x9", 3, {10, 20}}));

}  // namespace
}  // namespace cin::testing
