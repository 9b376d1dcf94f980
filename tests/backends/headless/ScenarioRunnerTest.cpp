// The scenario runner: commands, and the errors it reports for bad scenarios.
#include <gtest/gtest.h>

#include <sstream>

#include "backends/headless/ScenarioRunner.h"
#include "platform/build.h"
#include "platform/input.h"

namespace cin {
namespace {

// Feeds scripts as text to runScenario on a HeadlessApp, then checks the exit status, the error
// and the printed output. run() makes a new app for each call, while tests that need the app
// itself, to install a screen or fill its log first, build one and call runScenario directly. The
// tests expect status 0 for a script that ran, 1 for a failed expectation and 2 for a bad line.
// Messages start with the "test.txt" passed as the name and a line number counted from 1.
ScenarioResult run(const std::string& script, std::string* out = nullptr) {
    HeadlessApp app;
    std::istringstream in(script);
    std::ostringstream o;
    auto r = runScenario(app, in, "test.txt", o);
    if (out) *out = o.str();
    return r;
}

TEST(ScenarioRunner, RunsCommandsAndPrintsTheStore) {
    std::string out;
    auto r =
        run("# a comment\n\nseed 3\nset-int L8 4\nset-string LevelType 10x10\nload 1\n"
            "step 2\nwait 0.5\nexpect-int L8 4\nprint prefs\n",
            &out);
    EXPECT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_NE(out.find("\"LevelType\": \"10x10\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"L8\": 4"), std::string::npos) << out;
}

// Writes down the keys and modifiers of every frame that has any.
struct KeyRecorder : Behaviour {
    // Borrowed from the test, and to be set before a frame with a key down, since onUpdate uses it
    // unchecked.
    std::vector<std::pair<std::vector<Key>, KeyModifiers>>* seen = nullptr;
    void onUpdate() override {
        const InputSnapshot& in = World::current()->input();
        if (!in.keysDown.empty()) seen->emplace_back(in.keysDown, in.modifiers);
    }
};

TEST(ScenarioRunner, KeysByNameWithModifiers) {
    // Declared before the app so that it is destroyed after it: the recorder inside the app keeps
    // a pointer to it.
    std::vector<std::pair<std::vector<Key>, KeyModifiers>> seen;
    auto app = HeadlessApp::withScreen(
        [&](World&) { build::canvas("Canvas")->add<KeyRecorder>()->seen = &seen; });
    std::istringstream in("key up-left\nkey shift+tab\nkey alt+return\nkey h\nkey back\n");
    std::ostringstream o;
    auto r = runScenario(*app, in, "test.txt", o);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    // Five key commands and five recorded frames: each key is down for one frame, not held into
    // the next.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].first, std::vector<Key>{Key::UpLeft});
    EXPECT_EQ(seen[1].first, std::vector<Key>{Key::Tab});
    EXPECT_TRUE(seen[1].second.shift);
    EXPECT_TRUE(seen[2].second.alt);
    EXPECT_FALSE(seen[2].second.shift);
    EXPECT_EQ(seen[3].first, std::vector<Key>{Key::H});
    // `back` is a second name for the Escape key.
    EXPECT_EQ(seen[4].first, std::vector<Key>{Key::Escape});
}

TEST(ScenarioRunner, FailedExpectationExitsWithOne) {
    std::string out;
    auto r = run("set-int L8 4\nexpect-int L8 5\n", &out);
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_NE(out.find("test.txt:2: expected L8 = '5', found '4'"), std::string::npos) << out;
}

// One scenario and the whole error it must give; the texts are compared for equality, so rewording
// a message in the runner means changing it here too.
struct BadLine {
    std::string script;
    std::string error;
};

class ScenarioErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScenarioErrors, ReportLineNumberAndWhatIsWrongWithStatusTwo) {
    auto r = run(GetParam().script);
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_EQ(r.error, GetParam().error);
}

// A leading `load 1` moves the bad line to number 2. The value 2147483647 still fits a 32-bit int,
// so it is the range check that has to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioErrors,
    ::testing::Values(
        BadLine{"load 1\njump\n", "test.txt:2: unknown command 'jump'"},
        BadLine{"step x\n", "test.txt:1: expected a frame count (0 to 216000), got 'x'"},
        BadLine{"step -5\n", "test.txt:1: expected a frame count (0 to 216000), got '-5'"},
        BadLine{"step 2147483647\n",
                "test.txt:1: expected a frame count (0 to "
                "216000), got '2147483647'"},
        BadLine{"load 9\n", "test.txt:1: no screen 9"},
        BadLine{"load Nowhere\n", "test.txt:1: no screen named 'Nowhere'"},
        BadLine{"load 1\nclick Missing Button\n", "test.txt:2: no object named 'Missing Button'"},
        BadLine{"set-int Sound loud\n", "test.txt:1: expected a 32-bit integer, got 'loud'"},
        BadLine{"wait -1\n", "test.txt:1: expected seconds (0 to 3600), got '-1'"},
        BadLine{"key shift+hyper\n",
                "test.txt:1: unknown key 'shift+hyper' (escape, return, space, tab, "
                "up, down, left, right, up-left, up-right, down-left, down-right, "
                "f11, a to z)"},
        BadLine{"size 10by20\n", "test.txt:1: expected WIDTHxHEIGHT"}));

TEST(ScenarioRunner, AHugeLineIsQuotedInTwoHundredBytesOnOneLine) {
    // One control byte and 10,000,000 letters make the 10000001 bytes the message must count; the
    // control byte must come out escaped as \x01.
    const std::string huge = "\x01" + std::string(10'000'000, 'x');
    // The huge text stands in turn as the command, as an object name and as a number.
    for (const std::string& script : {huge + "\n", "click " + huge + "\n", "step " + huge + "\n"}) {
        auto r = run("load 1\n" + script);
        EXPECT_EQ(r.exitStatus, 2);
        EXPECT_LT(r.error.size(), 300u) << r.error.substr(0, 300);
        EXPECT_NE(r.error.find("'\\x01xxx"), std::string::npos) << r.error.substr(0, 300);
        EXPECT_NE(r.error.find("... (10000001 bytes)'"), std::string::npos)
            << r.error.substr(0, 300);
    }
}

TEST(ScenarioRunner, PrintsPrefsWhoseKeysAndTextsAreNotUtf8) {
    std::string out;
    // The bytes ff and fe never occur in UTF-8, and c3 opens a sequence that nothing completes.
    auto r = run("set-int L8\xff 4\nset-string Level\xfe \xc3\nprint prefs\nprint tree\n", &out);
    EXPECT_EQ(r.exitStatus, 0) << r.error;
    // EF BF BD is U+FFFD, the replacement character, in UTF-8: one stands in for the bad byte.
    EXPECT_NE(out.find("\"L8\xEF\xBF\xBD\": 4"), std::string::npos) << out.substr(0, 300);
}

TEST(ScenarioRunner, PrintLogShowsTheLastLinesAndHowManyWereDropped) {
    HeadlessApp app;
    for (size_t i = 0; i < CapturingLog::kDefaultKept * 3; ++i)
        app.log().write("line " + std::to_string(i));
    std::istringstream in("print log\n");
    std::ostringstream out;
    ASSERT_EQ(runScenario(app, in, "test.txt", out).exitStatus, 0);
    const std::string text = out.str();
    const size_t kept = app.log().lines().size();
    EXPECT_GE(kept, CapturingLog::kDefaultKept);
    // The log may hold up to an eighth more than kDefaultKept, so the dropped count is worked out
    // from what it really holds. If kDefaultKept were 800, 2400 lines go in, and with 850 kept the
    // header says 1550.
    EXPECT_LE(kept, CapturingLog::kDefaultKept * 9 / 8);
    // rfind from position 0 matches only at the very start, so the header must open the output.
    EXPECT_EQ(text.rfind("(" + std::to_string(CapturingLog::kDefaultKept * 3 - kept) +
                             " earlier log lines dropped)\nline ",
                         0),
              0u)
        << text.substr(0, 200);
    EXPECT_NE(text.find("line " + std::to_string(CapturingLog::kDefaultKept * 3 - 1) + "\n"),
              std::string::npos);
}

}  // namespace
}  // namespace cin
