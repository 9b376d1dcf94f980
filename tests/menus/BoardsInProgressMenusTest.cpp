// The menus show the boards in progress: the level chooser marks each size with one, and the
// start screen's Continue opens the board played last, and hides when there is none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/LevelTypeButtons.h"
#include "menus/MenuTestApp.h"
#include "puzzle/GameManager.h"

namespace cin::testing {
namespace {

using menutest::shown;

class BoardsInProgressMenusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app = menutest::makeApp(720, 1280);
        app->prefs().setInt("PractiseLevels", 4);
    }
    // On the level chooser, picks `type`, finds `finds` of its numbers and goes back.
    void playSome(const std::string& type, size_t finds = 1) {
        app->load(2);
        ASSERT_TRUE(app->click(type));
        app->step();
        ASSERT_TRUE(GameManager::current);
        for (size_t k = 0; k < finds; ++k) {
            const model::HiddenNumber h = GameManager::current->board().numbers.at(k);
            ASSERT_TRUE(app->press("Tile : " + std::to_string(h.start)));
            ASSERT_TRUE(app->enter("Tile : " + std::to_string(h.end)));
            app->release();
        }
        ASSERT_TRUE(app->click("BackButton"));
        app->step();
    }
    // The level types whose card shows the in-progress mark.
    std::vector<std::string> marked() {
        app->load(2);
        std::vector<std::string> out;
        for (const char* type : {"8x8", "10x10", "12x12", "15x15", "20x20"})
            if (shown(*app, LevelTypeButtons::markName(type))) out.emplace_back(type);
        return out;
    }
    bool continueShown() {
        app->load(1);
        return shown(*app, "ContinueButton");
    }

    std::unique_ptr<HeadlessApp> app;
};

TEST_F(BoardsInProgressMenusTest, TheChooserMarksEverySizeWithABoardInProgress) {
    EXPECT_EQ(marked(), std::vector<std::string>{});
    playSome("20x20");
    playSome("10x10");
    EXPECT_EQ(marked(), (std::vector<std::string>{"10x10", "20x20"}));
    Object* mark = app->find(LevelTypeButtons::markName("20x20"));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->parent(), app->find("20x20"));
    EXPECT_EQ(mark->get<Text>()->text, "In progress");
    // A size opened and left untouched has nothing to mark.
    playSome("8x8", 0);
    EXPECT_EQ(marked(), (std::vector<std::string>{"10x10", "20x20"}));
    // The mark takes no press from its card.
    app->load(2);
    ASSERT_TRUE(app->click(LevelTypeButtons::markName("10x10")));
    app->step();
    EXPECT_EQ(app->prefs().getString("LevelType"), "10x10");
    EXPECT_EQ(GameManager::current->board().foundCount, 1);
}

TEST_F(BoardsInProgressMenusTest, NoSizeIsMarkedWhileThePracticeBoardsArePlayed) {
    app->prefs().setInt("PractiseLevels", 2);
    playSome("12x12");
    EXPECT_EQ(marked(), std::vector<std::string>{});
    EXPECT_TRUE(continueShown());  // the practice board is there to continue
}

TEST_F(BoardsInProgressMenusTest, ContinueOpensTheBoardPlayedLastAndHidesWithoutOne) {
    EXPECT_FALSE(continueShown());
    playSome("15x15", 2);
    playSome("8x8");
    const model::Board eight = [&] {
        app->load(2);
        app->click("8x8");
        app->step();
        model::Board b = GameManager::current->board();
        app->click("BackButton");
        app->step();
        return b;
    }();
    playSome("10x10", 0);  // looked at, nothing found: the 8x8 board is still the last played
    ASSERT_TRUE(continueShown());
    ASSERT_TRUE(app->click("ContinueButton"));
    app->step();
    ASSERT_EQ(app->world().activeScreen(), 3);
    EXPECT_EQ(app->prefs().getString("LevelType"), "8x8");
    EXPECT_EQ(GameManager::current->board().digits, eight.digits);
    EXPECT_EQ(GameManager::current->board().foundCount, 1);

    // Completed, it leaves nothing to continue (the 15x15 board waits on the chooser).
    for (size_t k = 0; k < GameManager::current->board().numbers.size(); ++k) {
        const model::HiddenNumber h = GameManager::current->board().numbers[k];
        if (h.found) continue;
        app->press("Tile : " + std::to_string(h.start));
        app->enter("Tile : " + std::to_string(h.end));
        app->release();
    }
    ASSERT_TRUE(GameManager::current->board().complete());
    app->stepSeconds(1.6);
    EXPECT_FALSE(continueShown());
    EXPECT_EQ(marked(), std::vector<std::string>{"15x15"});
}

}  // namespace
}  // namespace cin::testing
