// Hints: the hint control asks for an advert; the reward draws a line over the first unfound
// number for 2 seconds, in the cycling hint colour, and nothing when every number is found.
#include <algorithm>
#include <functional>

#include "puzzle/BoardFixture.h"
#include "services/AddressNotice.h"

namespace cin::testing {
namespace {

// Follows a hint from the button to the line on the board and away again. A click on HintButton
// sets the static hintAdvertPending, and a reward from the advert backend, or a direct call of
// showHint(), leads to the line. Found lines and hint lines share the tag "Line", so hintLine()
// tells them apart by material. Tests call it afresh after time has passed, because the object it
// returned may be gone by then.
class HintTest : public BoardFixture {
  protected:
    Object* hintLine() {
        for (Object* o : scene::findAllWithTag("Line"))
            if (o->get<LineRenderer>()->material == gm().lineDrawer->hintMaterial) return o;
        return nullptr;
    }
};

TEST_F(HintTest, TheHintControlMarksTheRequestAndAsksTheAdvertManager) {
    play(4, "8x8");
    // The flag is static and outlives the app of a single test, so it is cleared before the click,
    // to show that the click set it, and again at the end.
    GameManager::hintAdvertPending = false;
    ASSERT_TRUE(app->click("HintButton"));
    EXPECT_TRUE(GameManager::hintAdvertPending);
    const auto& log = app->log().lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Rewarded ad is not ready yet"), log.end());
    GameManager::hintAdvertPending = false;
}

TEST_F(HintTest, WithoutAnAdvertManagerTheRequestIsLoggedAndKept) {
    play(4, "8x8");
    scene::destroy(app->find("AdManager"));
    app->step();
    GameManager::hintAdvertPending = false;
    ASSERT_TRUE(app->click("HintButton"));
    EXPECT_TRUE(GameManager::hintAdvertPending);
    const auto& log = app->log().lines();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& l) {
                               return l.find("no advert manager") != std::string::npos;
                           }),
              log.end());
    GameManager::hintAdvertPending = false;
}

TEST_F(HintTest, RewardDrawsTheFirstUnfoundNumberForTwoSecondsAndCountsNothing) {
    play(4, "8x8");
    find(0);
    find(1);
    // The first unfound entry: the third, unless it repeats a run found already.
    size_t k = 2;
    while (found(int(k))) ++k;
    // If entry 2 repeated the run of entry 0, it would count as found already, k would be 3 and
    // the hint would have to lie on entry 3.
    const model::HiddenNumber h = number(k);
    const int countBefore = board().foundCount;
    gm().showHint();
    Object* hint = hintLine();
    ASSERT_TRUE(hint);
    auto* line = hint->get<LineRenderer>();
    EXPECT_EQ(tilesJoinedBy(*line), std::make_pair(h.start, h.end));
    EXPECT_EQ(line->points[0].z, 0);
    EXPECT_EQ(line->points[1].z, 0);
    EXPECT_FLOAT_EQ(line->startWidth, 0.45f);
    EXPECT_EQ(line->material->name, "hint");
    EXPECT_FALSE(found(int(k)));
    EXPECT_EQ(board().foundCount, countBefore);
    EXPECT_EQ(founds(), 2);
    EXPECT_EQ(wrongs(), 0);

    // The two steps straddle the limit: the line still stands at 1.9 seconds and is gone at 2.1.
    app->stepSeconds(1.9);
    EXPECT_TRUE(hintLine());
    app->stepSeconds(0.2);
    EXPECT_FALSE(hintLine());
    EXPECT_EQ(linesOnBoard(), 2u);  // the found lines stay
    // The revealed number is still there to be found.
    find(k);
    EXPECT_TRUE(found(int(k)));
}

TEST_F(HintTest, NothingIsDrawnWhenEveryNumberIsFoundOrBetweenTwoTaps) {
    play(2, "8x8");
    findAll();
    // Counted after the last find, so the comparison holds however many lines the finished board
    // keeps.
    const size_t before = linesOnBoard();
    gm().showHint();
    EXPECT_EQ(linesOnBoard(), before);

    play(4, "8x8");
    // The first tap leaves a selection open, and a hint asked for meanwhile draws nothing. The
    // test asks again after the second tap, so it does not depend on the refused request being
    // remembered.
    gm().tapSelect(0);
    gm().showHint();
    EXPECT_EQ(linesOnBoard(), 0u);
    gm().tapSelect(1);  // the second tap ends the selection: hints draw again
    gm().showHint();
    EXPECT_TRUE(hintLine());
}

TEST_F(HintTest, PracticeHintLinesAreAsWideAsItsSelectionLines) {
    // A practice board is 6 by 6 whatever level type is stored, so the width expected here is not
    // that of a 12x12 board.
    play(1, "12x12");
    gm().showHint();
    ASSERT_TRUE(hintLine());
    EXPECT_FLOAT_EQ(hintLine()->get<LineRenderer>()->startWidth, 0.54f);
}

// --- a hint earned behind something in front of the board

struct Cover {
    // Also used as the test's name, so it must be unique among the covers and hold only letters,
    // digits and underscores.
    const char* what;
    std::function<void(HeadlessApp&)> open;
    std::function<void(HeadlessApp&)> close;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Cover; without
// it a failure would print the struct's raw bytes.
void PrintTo(const Cover& c, std::ostream* os) {
    *os << c.what;
}

// Takes WithParamInterface rather than TestWithParam, because HintTest already brings in the
// ::testing::Test base and a second one would be ambiguous.
class CoveredHintTest : public HintTest, public ::testing::WithParamInterface<Cover> {};

TEST_P(CoveredHintTest, IsShownForItsTwoSecondsOnceTheBoardCanBeSeen) {
    open(4, "8x8");
    // Set before load(3), so that adverts requested while the screen loads are filled and the
    // click has one to show.
    app->adverts()->fillLoads();
    app->load(3);
    GameManager::hintAdvertPending = false;
    ASSERT_TRUE(app->click("HintButton"));
    ASSERT_TRUE(app->adverts()->onShow());
    // The cover opens after the advert was asked for but before the reward arrives, so the reward
    // meets a board that cannot be seen.
    GetParam().open(*app);
    app->step();
    ASSERT_TRUE(app->adverts()->reward({"Reward", 1}));
    app->step();
    EXPECT_FALSE(hintLine());
    // Longer than a hint's two seconds: a countdown started by the reward would have run out
    // before the cover closes.
    app->stepSeconds(3);
    EXPECT_FALSE(hintLine()) << "drawn and taken away behind the cover";
    EXPECT_FALSE(GameManager::hintAdvertPending);  // paid for: no second advert is owed

    GetParam().close(*app);
    app->step(2);
    Object* hint = hintLine();
    ASSERT_TRUE(hint);
    EXPECT_EQ(tilesJoinedBy(*hint->get<LineRenderer>()),
              std::make_pair(number(0).start, number(0).end));
    // Two frames have passed since the cover closed, so the first check stops at 1.8 seconds; 0.3
    // more goes past the full two.
    app->stepSeconds(1.8);
    EXPECT_TRUE(hintLine());
    app->stepSeconds(0.3);
    EXPECT_FALSE(hintLine());
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoveredHintTest,
    ::testing::Values(Cover{"AddressNotice",
                            [](HeadlessApp&) { AddressNotice::open("https://example.org/page"); },
                            [](HeadlessApp& a) { ASSERT_TRUE(a.click("AddressNoticeOk")); }},
                      Cover{"NoAdPopUp",
                            [](HeadlessApp& a) { a.find("NoAdPopUp")->setActive(true); },
                            [](HeadlessApp& a) { a.key(Key::Escape); }},
                      Cover{"RateUsPopup",
                            [](HeadlessApp& a) { a.find("RateUsPopup")->setActive(true); },
                            [](HeadlessApp& a) { ASSERT_TRUE(a.click("LaterButton")); }}),
    [](const auto& info) { return std::string(info.param.what); });

// Unlike a popup, an anchored selection hides nothing, so the hint must not be held back: one step
// after the reward is enough.
TEST_F(HintTest, AHintEarnedWhileAKeyboardSelectionIsAnchoredShowsAtOnce) {
    open(4, "8x8");
    app->adverts()->fillLoads();
    app->load(3);
    app->key(Key::Space);
    app->key(Key::Space);  // anchored on the first tile: the anchor takes the keys
    ASSERT_TRUE(app->click("HintButton"));
    ASSERT_TRUE(app->adverts()->reward({"Reward", 1}));
    app->step();
    EXPECT_TRUE(hintLine());
}

}  // namespace
}  // namespace cin::testing
