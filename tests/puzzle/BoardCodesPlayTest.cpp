// Board codes on the game screen and the level chooser, as a player meets them: the code shown
// under the board and copied with a click or C, a pasted code opening its board and counting
// towards its size's progress, and a pasted typo refused with its reason.
#include <gtest/gtest.h>

#include "menus/MenuTestApp.h"
#include "model/BoardCode.h"
#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

class BoardCodesPlayTest : public BoardFixture {
  protected:
    std::string shownCode() { return menutest::textOf(*app, "BoardCode"); }
    std::string clipboard() { return app->world().clipboard().text(); }
};

TEST_F(BoardCodesPlayTest, TheCodeUnderTheBoardNamesItAndIsCopiedByAClickOrC) {
    play(4, "12x12");
    ASSERT_TRUE(board().code);
    const std::string code = *board().code;
    EXPECT_EQ(shownCode(), "Code " + code);
    std::string why;
    const std::optional<model::BoardCode> named = model::board_code::decode(code, why);
    ASSERT_TRUE(named) << why;
    EXPECT_EQ(model::boardFromCode(*named).digits, board().digits);

    ASSERT_TRUE(app->click("BoardCode"));
    EXPECT_EQ(clipboard(), code);
    EXPECT_EQ(shownCode(), "Copied");
    app->stepSeconds(1.6);
    EXPECT_EQ(shownCode(), "Code " + code);

    app->world().clipboard().setText("something else");
    app->key(Key::C);
    EXPECT_EQ(clipboard(), code);
    EXPECT_EQ(shownCode(), "Copied");
    // Ctrl+C is not the copy key.
    app->stepSeconds(1.6);
    app->world().clipboard().setText("something else");
    app->key(Key::C, {.ctrl = true});
    EXPECT_EQ(clipboard(), "something else");
}

TEST_F(BoardCodesPlayTest, PracticeBoardsAndBoardsKeptWithoutACodeShowNone) {
    play(2, "10x10");
    EXPECT_FALSE(board().code);
    EXPECT_EQ(shownCode(), "");
    app->world().clipboard().setText("kept");
    ASSERT_TRUE(app->click("BoardCode"));
    EXPECT_EQ(clipboard(), "kept");

    // A board an earlier version kept has no code, and is taken up as it is.
    play(4, "8x8");
    model::Board kept = board();
    kept.code.reset();
    kept.numbers[0].found = true;
    kept.foundCount = 1;
    playOn(kept);
    EXPECT_FALSE(board().code);
    EXPECT_EQ(shownCode(), "");
}

struct PastedCase {
    const char* pasted;
    const char* levelType;
    const char* shown;  // the code as the game screen spells it
};

TEST_F(BoardCodesPlayTest, APastedCodeOpensItsBoardWhichCountsTowardsItsSize) {
    const PastedCase cases[] = {
        {"10-X46MYD-B", "10x10", "Code 10-X46MYD-B"},
        {" 8 nxdvee v ", "8x8", "Code 8-NXDVEE-V"},
        {"20-NXDVEE-C", "20x20", "Code 20-NXDVEE-C"},
    };
    for (const PastedCase& c : cases) {
        SCOPED_TRACE(c.pasted);
        open(5, "12x12");
        app->world().clipboard().setText(c.pasted);
        app->load(2);
        ASSERT_TRUE(app->click("CodeButton"));
        ASSERT_TRUE(menutest::shown(*app, "CodePanel"));
        ASSERT_TRUE(app->click("PasteCodeButton"));
        app->step();
        ASSERT_TRUE(GameManager::current) << "the game screen opens";
        EXPECT_EQ(shownCode(), c.shown);
        std::string why;
        EXPECT_EQ(board().digits,
                  model::boardFromCode(*model::board_code::decode(c.pasted, why)).digits);
        EXPECT_EQ(app->prefs().getString("LevelType"), c.levelType);
        EXPECT_FALSE(app->prefs().hasKey("NextBoardCode")) << "the choice is taken once";

        const int32_t levelsBefore = app->prefs().getInt(c.levelType, 0);
        findAll();
        app->stepSeconds(1.6);
        EXPECT_TRUE(app->find("WonPopup")->activeSelf());
        EXPECT_EQ(app->prefs().getInt(c.levelType, 0), levelsBefore + 1);
        // The next board of that size is a new one of its own code.
        ASSERT_TRUE(app->click("NextLevelButton"));
        app->step();
        EXPECT_NE(shownCode(), c.shown);
        EXPECT_EQ(board().levelType, c.levelType);
    }
}

TEST_F(BoardCodesPlayTest, APastedTypoIsRefusedWithItsReasonOnTheChooser) {
    open(5, "12x12");
    app->world().clipboard().setText("10-X46MYE-B");
    app->load(2);
    ASSERT_TRUE(app->click("CodeButton"));
    ASSERT_TRUE(app->click("PasteCodeButton"));
    app->step();
    EXPECT_TRUE(menutest::shown(*app, "CodePanel"));
    EXPECT_EQ(menutest::textOf(*app, "CodeMessage"),
              "\"10-X46MYE-B\": the check character does not match; look for a mistyped "
              "character");
    EXPECT_EQ(app->prefs().getString("LevelType"), "12x12");
    EXPECT_FALSE(app->prefs().hasKey("NextBoardCode"));

    app->world().clipboard().setText("");
    ASSERT_TRUE(app->click("PasteCodeButton"));
    EXPECT_EQ(menutest::textOf(*app, "CodeMessage"), "The clipboard holds no text.");
}

TEST_F(BoardCodesPlayTest, ACodeChosenDuringPracticeWaitsForTheFirstBoardAfterIt) {
    open(3, "10x10");
    app->world().clipboard().setText("10-X46MYD-B");
    app->load(2);
    ASSERT_TRUE(app->click("CodeButton"));
    ASSERT_TRUE(app->click("PasteCodeButton"));
    app->step();
    EXPECT_EQ(board().side, 6) << "the last practice board first";
    findAll();
    app->stepSeconds(1.6);
    ASSERT_TRUE(app->click("NextLevelButton"));
    app->step();
    EXPECT_EQ(shownCode(), "Code 10-X46MYD-B");
}

}  // namespace
}  // namespace cin::testing
