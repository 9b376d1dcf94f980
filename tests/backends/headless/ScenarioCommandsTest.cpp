// Scenario lines that reach what a player sees, hears and does: adverts, sounds, sharing,
// rectangles on the screen, visibility, layout in the tree, the pointer at a pixel, a live
// resize and waiting for a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backends/headless/ScenarioRunner.h"
#include "platform/build.h"
#include "platform/lines.h"
#include "platform/screen.h"
#include "puzzle/GameManager.h"
#include "settings.h"

namespace cin {
namespace {

// Fixture for tests that drive the whole game by script. The app lives from the first run() to the
// end of the test, so a later run() carries on where the earlier one stopped, while line numbers
// in messages start again at 1.
class ScenarioCommandsTest : public ::testing::Test {
  protected:
    // The hint request is class-wide: each test starts from a game that has just been
    // installed.
    void SetUp() override { GameManager::hintAdvertPending = false; }

    // Runs lines against the app (the game's own unless a test set another) and returns what
    // they printed; the status must be `status`.
    std::string run(const std::string& script, int status = 0) {
        // Built on first use, so a test can put its own app in place before it calls run().
        if (!app) app = std::make_unique<HeadlessApp>();
        std::istringstream in(script);
        std::ostringstream out;
        const ScenarioResult r = runScenario(*app, in, "test.txt", out);
        EXPECT_EQ(r.exitStatus, status) << r.error << "\n" << out.str();
        // Kept for tests that compare the exact message, since run() itself returns the printed
        // text.
        lastError = r.error;
        return out.str();
    }

    // Counts log lines equal to the whole of `line`, not ones that contain it. It needs an app, so
    // call run() first.
    long logged(const std::string& line) const {
        const auto& lines = app->log().lines();
        return std::count(lines.begin(), lines.end(), line);
    }
    // Counts the line renderers in the scene whose material is named "hint". One without a
    // material counts as none.
    static size_t hintLines() {
        size_t n = 0;
        for (auto* line : scene::findAll<LineRenderer>())
            n += line->material && line->material->name == "hint" ? 1 : 0;
        return n;
    }
    static std::string tile(int i) { return "Tile : " + std::to_string(i); }

    std::unique_ptr<HeadlessApp> app;
    std::string lastError;
};

// --- adverts

TEST_F(ScenarioCommandsTest, AWatchedAdvertDrawsTheHintLineForTwoSeconds) {
    // The click puts the advert on show; no hint may be drawn until the reward comes, which the
    // next run() sends to the same app.
    run("advert fill\nset-int PractiseLevels 1\nload MainScene\nclick HintButton\n");
    EXPECT_EQ(hintLines(), 0u);
    const std::string tree = run("advert reward\nprint tree\n");
    EXPECT_EQ(hintLines(), 1u);
    EXPECT_NE(tree.find("\"material\": \"hint\""), std::string::npos);
    EXPECT_EQ(logged("HandleRewardedAdRewarded event received for 1 Reward"), 1);
    // The two waits bracket the two seconds: the line is still there after 1.9 s and gone after
    // 2.1 s.
    run("wait 1.9\n");
    EXPECT_EQ(hintLines(), 1u);
    run("wait 0.2\n");
    EXPECT_EQ(hintLines(), 0u);
}

// Both values differ from the "1 Reward" that a bare `advert reward` logs, so a default used by
// mistake would show.
TEST_F(ScenarioCommandsTest, TheRewardCarriesTheTypeAndAmountGiven) {
    run("advert fill\nload MainScene\nclick HintButton\nadvert reward Coins 2.5\n");
    EXPECT_EQ(logged("HandleRewardedAdRewarded event received for 2.5 Coins"), 1);
}

// One way for the advert to end, with the value that must be stored afterwards: 0 keeps the
// wallpaper locked, 1 unlocks it.
struct WallpaperAdvertCase {
    const char* ending;
    int stored;  // "lockbutton_3" afterwards
};

// WithParamInterface adds the parameter without a second testing::Test base, which TestWithParam
// would bring next to the one the fixture already has.
class WallpaperAdvertEnding : public ScenarioCommandsTest,
                              public ::testing::WithParamInterface<WallpaperAdvertCase> {};

TEST_P(WallpaperAdvertEnding, UnlocksOnlyWhenWatchedToTheEnd) {
    run("advert fill\nload 4\nclick Wallpaper20 3 lock\n" + std::string(GetParam().ending) +
        "\nstep\nexpect-int lockbutton_3 " + std::to_string(GetParam().stored) + "\n");
    // Both endings log the closed event exactly once, so that event alone does not tell whether
    // the player earned the wallpaper. The stored value and the lock object have to agree: the
    // lock is gone exactly when 1 is stored.
    EXPECT_EQ(logged("HandleRewardedAdClosed event received"), 1);
    EXPECT_EQ(app->find("Wallpaper20 3 lock") == nullptr, GetParam().stored == 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, WallpaperAdvertEnding,
                         ::testing::Values(WallpaperAdvertCase{"advert close", 0},
                                           WallpaperAdvertCase{"advert reward", 1}));

// Advert lines to run first, and the single event the game screen's own request must then log.
struct LoadEndingCase {
    const char* before;  // lines before the game screen loads
    const char* logLine;
};

class AdvertLoadEnding : public ScenarioCommandsTest,
                         public ::testing::WithParamInterface<LoadEndingCase> {};

TEST_P(AdvertLoadEnding, EndsTheScreensLoadAsTheScenarioSaid) {
    // The advert lines come before the load because the screen asks for its advert as it loads.
    // The step gives the answer a frame to arrive.
    run(std::string(GetParam().before) + "load MainScene\nstep\n");
    EXPECT_EQ(logged(GetParam().logLine), 1);
}

// With no advert line the device has no service at all, which differs from a service without an
// advert. The text after no-fill is taken to the end of the line, spaces included, and when two
// lines disagree the later one counts, as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Loads, AdvertLoadEnding,
    ::testing::Values(
        LoadEndingCase{"",
                       "HandleRewardedAdFailedToLoad event received with message: No "
                       "advertising service on this device"},
        LoadEndingCase{"advert no-fill\n",
                       "HandleRewardedAdFailedToLoad event received with message: No fill"},
        LoadEndingCase{"advert no-fill Out of stock today\n",
                       "HandleRewardedAdFailedToLoad event received with message: Out of stock "
                       "today"},
        LoadEndingCase{"advert no-fill\nadvert fill\n", "HandleRewardedAdLoaded event received"}));

TEST_F(ScenarioCommandsTest, WithoutAFilledAdvertTheHintShowsTheNotice) {
    // Status 1 is wanted here: the notice must not be visible before the click, otherwise the
    // second run would prove nothing.
    run("load MainScene\nexpect-visible NoAdPopUp\n", 1);
    run("click HintButton\nexpect-visible NoAdPopUp\n");
    // This flag is class-wide and outlives the app, which is why SetUp clears it before each test.
    EXPECT_TRUE(GameManager::hintAdvertPending);
}

// --- sounds and sharing

TEST_F(ScenarioCommandsTest, PrintSoundsListsTheGameScreensEffectsInOrderOnce) {
    // Listing the sounds here uses up those of loading, so the later listing starts with the first
    // press.
    run("set-int PractiseLevels 1\nload MainScene\nprint sounds\n");
    const std::vector<model::HiddenNumber>& numbers = GameManager::current->board().numbers;
    ASSERT_EQ(numbers.size(), 3u);
    // A straight run that is no listed number, then every number, the first by pixels.
    std::string play = "press Tile : 0\nenter Tile : 1\nrelease\n";
    // The first number is chosen by pixel centres, which also covers press-at and pointer; the
    // others go by tile name.
    const Vec2 from = app->centreOf(app->find(tile(numbers[0].start)));
    const Vec2 to = app->centreOf(app->find(tile(numbers[0].end)));
    play += "press-at " + std::to_string(from.x) + " " + std::to_string(from.y) + "\n";
    play += "pointer " + std::to_string(to.x) + " " + std::to_string(to.y) + "\nrelease\n";
    for (size_t k = 1; k < 3; ++k)
        play +=
            "press " + tile(numbers[k].start) + "\nenter " + tile(numbers[k].end) + "\nrelease\n";
    // One wrong run, three numbers found, then the finished level: five effects. The second
    // listing adds nothing, because a sound is listed once.
    EXPECT_EQ(run(play + "wait 2\nprint sounds\nprint sounds\n"),
              "effect wrong\neffect found\neffect found\neffect found\neffect level_complete\n");
}

TEST_F(ScenarioCommandsTest, PrintSoundsNamesTheMusicAsItStartsAndPauses) {
    // The first listing holds just the music starting. The second has what came after it, so "play
    // music" does not appear again.
    EXPECT_EQ(run("load 1\nprint sounds\nclick MoreButton\nwait 0.6\nclick SoundButton\n"
                  "click SoundOff\nprint sounds\n"),
              "play music\neffect click\neffect click\npause music\n");
}

// The record keeps its last commands only: what was let go since the last listing is counted.
TEST_F(ScenarioCommandsTest, PrintSoundsCountsTheSoundsTheRecordLetGo) {
    // Empties the listing, so that the count below concerns the sounds added after it.
    run("load 1\nprint sounds\n");
    // Five more than the record can hold. They carry no clip, so each is listed as "effect " with
    // an empty name.
    for (size_t i = 0; i < RecordingAudio::kKept + 5; ++i) app->audio().playOneShot(9, nullptr, 1);
    const std::string listed = run("print sounds\n");
    // The five let go, and any the screen played after the first listing.
    EXPECT_EQ(listed.rfind("(", 0), 0u) << listed.substr(0, 80);
    // The number before this text is left open, as sounds from the screen may add to the five; the
    // wording and the first kept line are fixed.
    EXPECT_NE(listed.find(" older sounds not kept)\neffect \n"), std::string::npos)
        << listed.substr(0, 80);
    // One line for each kept sound, plus the line that counts the lost ones.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), long(RecordingAudio::kKept) + 1);
}

TEST_F(ScenarioCommandsTest, PrintSharedShowsTheSubjectAndTextHandedToTheSheet) {
    // The json type sorts its keys, so dump() gives subject before text whatever the order here.
    // The first `print shared` must print nothing, or the output would have an extra line.
    const nlohmann::json shared = {
        {"subject", "Cindralo"},
        {"text",
         "Download this Unique Puzzle and challenge you brain and your friends for "
         "downloading this game please visit to " +
             std::string(settings::kStoreUrl)}};
    EXPECT_EQ(run("load 1\nprint shared\nclick ShareButton\nstep\nprint shared\n"),
              shared.dump() + "\n");
}

// --- where things are

// A canvas of 720 by 1280 layout units on a screen of as many pixels: units are pixels, with
// y turned down and the origin in the middle.
struct RectStage {
    // Points into the scene that `app` runs, so use it only while `app` is alive. Tests move it to
    // see how the child follows.
    Object* parent = nullptr;
    std::unique_ptr<HeadlessApp> app;
};

RectStage rectStage() {
    RectStage s;
    s.app = HeadlessApp::withScreen([&s](World&) {
        Object* canvas = build::canvas("Canvas");
        s.parent = build::node("Parent", canvas, {200, 100});
        build::node("Child", s.parent, {20, 10}, {50, 0});
        // Inactive, so that a listing of all rectangles can show it is left out.
        build::node("Resting", s.parent, {10, 10})->setActive(false);
    });
    return s;
}

// A placement of the parent and the child's rectangle it must give, as left, top, width and height
// in pixels from the top left corner.
struct ParentMove {
    Vec3 position;
    Vec3 scale;
    float turn;  // degrees
    const char* childRect;
};

class RectOfChild : public ::testing::TestWithParam<ParentMove> {};

TEST_P(RectOfChild, FollowsItsParentsPositionScaleAndTurn) {
    RectStage s = rectStage();
    s.parent->rect.localPosition = GetParam().position;
    s.parent->rect.localScale = GetParam().scale;
    s.parent->rect.localEuler.z = GetParam().turn;
    std::istringstream in("print rects Child\n");
    std::ostringstream out;
    ASSERT_EQ(runScenario(*s.app, in, "test.txt", out).exitStatus, 0);
    EXPECT_EQ(out.str(), std::string(GetParam().childRect) + " Child\n");
}

// The parent's centre is pixel 360, 640 and the child sits 50 to its right, at 410, 640; taking
// off half of 20 by 10 gives 400 635. Moving by 100, 200 goes right and up: 500 435. Scale 2, 3
// doubles the distance to 100 and makes the size 40 by 30: centre 460, 640, corner 440 625. A
// quarter turn puts the child 50 above the parent at 360, 590 and swaps its sides: corner 355 580.
INSTANTIATE_TEST_SUITE_P(Moves, RectOfChild,
                         ::testing::Values(ParentMove{{0, 0, 0}, {1, 1, 1}, 0, "400 635 20 10"},
                                           ParentMove{{100, 200, 0}, {1, 1, 1}, 0, "500 435 20 10"},
                                           ParentMove{{0, 0, 0}, {2, 3, 1}, 0, "440 625 40 30"},
                                           ParentMove{{0, 0, 0}, {1, 1, 1}, 90, "355 580 10 20"}));

// Parents come before their children and the inactive node is missing. Parent is 200 by 100 around
// 360, 640, hence 260 590.
TEST(PrintRects, ListsEveryActiveObjectWithItsName) {
    RectStage s = rectStage();
    std::istringstream in("print rects\n");
    std::ostringstream out;
    ASSERT_EQ(runScenario(*s.app, in, "test.txt", out).exitStatus, 0);
    EXPECT_EQ(out.str(), "0 0 720 1280 Canvas\n260 590 200 100 Parent\n400 635 20 10 Child\n");
}

// An object of the scene below and the reason the failure message must give for it.
struct VisibilityCase {
    const char* name;
    const char* failure;  // "" when visible
};

class ExpectVisible : public ::testing::TestWithParam<VisibilityCase> {};

// The screen reaches 360 units to each side of the middle. Edge spans 340 to 440, so a strip of 20
// is enough to be visible, while Away starts at 850. Scrolled lies 100 to 200 above the centre of
// View, whose mask ends at 50. Under shares its place with Panel, which is on a canvas of higher
// order.
TEST_P(ExpectVisible, FailsForInactiveOffScreenClippedOrCoveredObjects) {
    auto app = HeadlessApp::withScreen([](World&) {
        Object* canvas = build::canvas("Canvas");
        build::picture("Shown", canvas, {100, 100}, {-200, 0}, nullptr);
        build::picture("Resting", canvas, {100, 100}, {0, 0}, nullptr)->setActive(false);
        build::picture("Away", canvas, {100, 100}, {900, 0}, nullptr);
        build::picture("Edge", canvas, {100, 100}, {390, 0}, nullptr);
        Object* view = build::node("View", canvas, {100, 100}, {0, -400});
        view->add<Mask>();
        build::picture("Scrolled", view, {100, 100}, {0, 150}, nullptr);
        build::picture("Under", canvas, {100, 100}, {200, 0}, nullptr);
        Object* popup = build::canvas("Popup", 5);
        build::picture("Panel", popup, {100, 100}, {200, 0}, nullptr);
    });
    std::istringstream in(std::string("expect-visible ") + GetParam().name + "\n");
    std::ostringstream out;
    const ScenarioResult r = runScenario(*app, in, "test.txt", out);
    const std::string failure = GetParam().failure;
    // An object that is not visible is a failed expectation, status 1. Status 2 is for lines that
    // cannot be run, such as one naming an unknown object.
    EXPECT_EQ(r.exitStatus, failure.empty() ? 0 : 1) << r.error;
    EXPECT_EQ(out.str(), failure.empty() ? ""
                                         : "test.txt:1: expected " + std::string(GetParam().name) +
                                               " to be visible, but " + failure + "\n");
}

INSTANTIATE_TEST_SUITE_P(Objects, ExpectVisible,
                         ::testing::Values(VisibilityCase{"Shown", ""}, VisibilityCase{"Edge", ""},
                                           VisibilityCase{"Resting", "it is inactive"},
                                           VisibilityCase{"Away", "it lies off the screen"},
                                           VisibilityCase{"Scrolled", "it lies outside 'View'"},
                                           VisibilityCase{"Under", "'Panel' covers it"},
                                           VisibilityCase{"Panel", ""}));

// Checks that layout settings reach the printed tree under their own keys. Padding is not set
// here, so its 0 is the default.
TEST(PrintTree, ShowsGridLayoutsAndScrollPositions) {
    auto app = HeadlessApp::withScreen([](World&) {
        Object* canvas = build::canvas("Canvas");
        Object* view = build::node("View", canvas, {400, 400});
        Object* content = build::node("Content", view, {400, 900});
        auto* scroll = view->add<ScrollView>();
        scroll->content = content;
        scroll->offset = 120;
        auto* grid = content->add<GridLayout>();
        grid->cellSize = {90, 80};
        grid->spacing = {10, 12};
        // With a fixed column count, constraintCount is the number of columns, and the tree prints
        // it as "columns".
        grid->constraint = GridLayout::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->childAlignment = Alignment::MiddleCenter;
    });
    std::istringstream in("print tree View\n");
    std::ostringstream out;
    ASSERT_EQ(runScenario(*app, in, "test.txt", out).exitStatus, 0);
    // The tree is printed from View down, so View is the root of the JSON and Content its first
    // child.
    const auto view = nlohmann::json::parse(out.str());
    EXPECT_EQ(view["scroll"], (nlohmann::json{{"offset", 120.0}, {"content", "Content"}}));
    EXPECT_EQ(view["children"][0]["grid"], (nlohmann::json{{"cellSize", {90.0, 80.0}},
                                                           {"spacing", {10.0, 12.0}},
                                                           {"columns", 3},
                                                           {"childAlignment", "MiddleCenter"},
                                                           {"padding", 0.0}}));
}

// --- window events and waiting

// Writes down the screen size every frame sees.
struct SizeRecorder : Behaviour {
    // Must be set before the first frame, as onUpdate writes through it unchecked. The test sets
    // it while the screen is being built.
    Vec2* seen = nullptr;
    void onUpdate() override { *seen = screen::size(); }
};

TEST(ScenarioResize, ASizeLineMidScenarioRunsAFrameAtTheNewSize) {
    // Declared before the app so that it is destroyed after it: the recorder writes here for as
    // long as the app runs frames.
    Vec2 seen;
    auto app = HeadlessApp::withScreen(
        [&](World&) { build::canvas("Canvas")->add<SizeRecorder>()->seen = &seen; });
    std::istringstream in("size 400x300\nprint rects Canvas\n");
    std::ostringstream out;
    ASSERT_EQ(runScenario(*app, in, "test.txt", out).exitStatus, 0);
    // Shows that a frame ran at the new size, not merely that the size was stored: the value comes
    // from a behaviour's update.
    EXPECT_EQ(seen, (Vec2{400, 300}));
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "0 0 400 300 Canvas");
}

// A script, the exit status it must end with, and everything it must print.
struct ScreenWait {
    const char* script;
    int status;
    const char* output;
};

class WaitUntilScreen : public ScenarioCommandsTest,
                        public ::testing::WithParamInterface<ScreenWait> {};

TEST_P(WaitUntilScreen, StepsUntilTheScreenComesOrFailsAfterTheTime) {
    EXPECT_EQ(run(GetParam().script, GetParam().status), GetParam().output);
}

// In the first case the start screen has 5 s to replace screen 0. In the second nothing leads to
// screen 2, so the wait runs out after 0.2 s with status 1. The failure ends the run: `print
// screen` on the next line adds no output.
INSTANTIATE_TEST_SUITE_P(
    Offline, WaitUntilScreen,
    ::testing::Values(
        // Without a network the more-games screen gives way to the start screen.
        ScreenWait{"load 0\nwait-until-screen 1 5\nprint screen\n", 0, "1\n"},
        ScreenWait{"load 1\nwait-until-screen 2 0.2\nprint screen\n", 1,
                   "test.txt:2: screen 2 did not come within 0.2 s (screen 1 is shown)\n"}));

// --- bad lines

struct BadLine {
    // A script with one line that cannot be run, and the whole error, with file name and line
    // number.
    const char* script;
    const char* error;
};

class BadCommandLines : public ScenarioCommandsTest,
                        public ::testing::WithParamInterface<BadLine> {};

// Status 2 sets a mistake in the script apart from status 1, an expectation the game did not meet.
TEST_P(BadCommandLines, StopTheRunWithStatusTwo) {
    run(GetParam().script, 2);
    EXPECT_EQ(lastError, GetParam().error);
}

// The number in each message is that of the faulty line, so a valid `load 1` before it makes it 2.
// A reward takes a type and an amount together or neither, so `Coins` alone is refused. Unknown
// words are answered with the list of accepted ones, which has to change here when a command gains
// an option.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLines,
    ::testing::Values(
        BadLine{"advert dance\n",
                "test.txt:1: advert what? (fill, no-fill [MESSAGE], close, reward [TYPE AMOUNT])"},
        BadLine{"load 1\nadvert close\n", "test.txt:2: no advert is on show"},
        BadLine{"advert reward Coins\n", "test.txt:1: expected: advert reward [TYPE AMOUNT]"},
        BadLine{"pointer 10\n", "test.txt:1: expected: pointer X Y"},
        BadLine{"press-at 10 down\n",
                "test.txt:1: expected a pixel y (-100000 to 100000), got 'down'"},
        BadLine{"wait-until-screen 9\n", "test.txt:1: no screen 9"},
        BadLine{"wait-until-screen 1 soon\n",
                "test.txt:1: expected seconds (0 to 3600), got 'soon'"},
        BadLine{"load 1\nexpect-visible Nobody\n", "test.txt:2: no object named 'Nobody'"},
        BadLine{"print rects Nobody\n", "test.txt:1: no object named 'Nobody'"},
        BadLine{"print noises\n",
                "test.txt:1: print what? (tree [NAME], prefs, log, opened, screen, sounds, "
                "shared, rects [NAME])"}));

}  // namespace
}  // namespace cin
