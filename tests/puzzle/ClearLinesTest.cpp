// "Clear lines" with found lines on the board asks first: a click or Return clears them, Escape or
// Keep keeps them; with nothing to clear, or "ConfirmClear" 0, it clears at once as it always did.
#include <functional>

#include "menus/KeyboardFocus.h"
#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

class ClearLinesTest : public BoardFixture {
  protected:
    // An 8x8 board with two numbers found and their lines on it.
    void playWithTwoFinds(bool confirmStored = true) {
        open(4, "8x8");
        if (!confirmStored) app->prefs().setInt("ConfirmClear", 0);
        app->load(3);
        find(0);
        find(1);
        ASSERT_EQ(linesOnBoard(), 2u);
    }
    bool asking() { return app->find("ClearLinesPopup")->activeInHierarchy(); }
    // The lines as the player sees them, and as the board keeps them.
    void expectLines(size_t n) {
        EXPECT_EQ(linesOnBoard(), n);
        EXPECT_EQ(board().lines.size(), n);
        EXPECT_EQ(board().foundCount, 2);  // the finds themselves stand either way
    }
};

struct Answer {
    const char* what;
    std::function<void(HeadlessApp&)> give;
    bool clears;
};

void PrintTo(const Answer& a, std::ostream* os) {
    *os << a.what;
}

class ClearAnswerTest : public ClearLinesTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(ClearAnswerTest, TheQuestionIsAnsweredWithOneKeyOrClick) {
    playWithTwoFinds();
    ASSERT_TRUE(app->click("ClearButton"));
    app->step();
    ASSERT_TRUE(asking());
    expectLines(2);  // nothing goes before the answer
    // The board beneath takes no press meanwhile.
    drag(number(2).start, number(2).end);
    EXPECT_FALSE(found(2));

    GetParam().give(*app);
    app->step();
    EXPECT_FALSE(asking());
    expectLines(GetParam().clears ? 0u : 2u);
    EXPECT_EQ(app->world().activeScreen(), 3);  // Escape did not leave the board
    // Play goes on with the keys and the pointer on the board again.
    find(2);
    EXPECT_TRUE(found(2));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ClearAnswerTest,
    ::testing::Values(
        Answer{"ClearClicked", [](HeadlessApp& a) { ASSERT_TRUE(a.click("ConfirmClearButton")); },
               true},
        Answer{"Return", [](HeadlessApp& a) { a.key(Key::Return); }, true},
        Answer{"KeepClicked", [](HeadlessApp& a) { ASSERT_TRUE(a.click("KeepLinesButton")); },
               false},
        Answer{"Escape", [](HeadlessApp& a) { a.key(Key::Escape); }, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ClearLinesTest, SpaceOnTheFocusedButtonNeverWipesTheBoardByItself) {
    playWithTwoFinds();
    auto* focus = scene::findFirst<KeyboardFocus>();
    for (int i = 0; i < 20 && !(focus->shown() && focus->focused()->name() == "ClearButton"); ++i)
        app->key(Key::Tab);
    ASSERT_EQ(focus->focused()->name(), "ClearButton");
    app->key(Key::Space);
    app->step();
    ASSERT_TRUE(asking());
    // Space again, and again: the focus comes up on Keep, and Keep is what it presses.
    app->key(Key::Space);
    app->key(Key::Space);
    app->step();
    EXPECT_FALSE(asking());
    expectLines(2);
}

TEST_F(ClearLinesTest, WithoutFoundLinesOrWithTheQuestionSwitchedOffItClearsAtOnce) {
    playWithTwoFinds(false);
    ASSERT_TRUE(app->click("ClearButton"));
    app->step();
    EXPECT_FALSE(asking());
    expectLines(0);

    play(4, "8x8");
    ASSERT_TRUE(app->click("ClearButton"));
    app->step();
    EXPECT_FALSE(asking());
    EXPECT_EQ(linesOnBoard(), 0u);
}

}  // namespace
}  // namespace cin::testing
