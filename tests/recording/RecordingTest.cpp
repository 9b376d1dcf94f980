// Plays the recorded scenarios and checks that the game shows, plays and stores exactly what it
// did when they were recorded.
//
// Each scenario in tests/recording/ runs in-process at seed 7 on a fixed day (20000 days after
// 1970-01-01), once per window size of the table below, and what its `print` lines print must
// equal the golden file NAME.WIDTHxHEIGHT.golden beside it. A failure names the scenario, the
// first differing line of the golden file, the scenario line and step that printed it, and a
// few lines around it.
//
// To record the golden files anew on purpose (after a change meant to alter what the player
// sees, hears or what is stored, or after editing a scenario):
//
//     CINDRALO_RECORD=1 build/default/tests/cindralo_tests --gtest_filter='*RecordingTest*'
//
// then read the change with `git diff tests/recording`. Recording plays each scenario twice and
// writes nothing when the two runs differ.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "backends/headless/HeadlessApp.h"
#include "platform/calendar.h"
#include "recording/GoldenDifference.h"
#include "recording/ScenarioRecorder.h"

namespace cin::recording {
namespace {

constexpr uint64_t kSeed = 7;
constexpr int32_t kDay = 20000;  // 4 October 2024

class FixedCalendar : public CalendarService {
  public:
    int32_t today() override { return kDay; }
};

struct RecordedRun {
    const char* scenario;  // file name without ".scenario"
    int width;
    int height;
};

std::string sizeName(const RecordedRun& run) {
    return std::to_string(run.width) + "x" + std::to_string(run.height);
}

void PrintTo(const RecordedRun& run, std::ostream* out) {
    *out << run.scenario << " at " << sizeName(run);
}

std::string directory() {
    return std::string(CINDRALO_SOURCE_DIR) + "/tests/recording/";
}

std::string goldenPath(const RecordedRun& run) {
    return directory() + run.scenario + "." + sizeName(run) + ".golden";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool recordingAnew() {
    const char* value = std::getenv("CINDRALO_RECORD");
    return value && std::string(value) == "1";
}

class RecordingTest : public ::testing::TestWithParam<RecordedRun> {
  protected:
    // The golden file's contents for one run of the scenario in a fresh app.
    std::string play(const std::string& scenario) {
        const RecordedRun& run = GetParam();
        HeadlessOptions options;
        options.seed = kSeed;
        options.width = run.width;
        options.height = run.height;
        HeadlessApp app(std::move(options));
        app.world().replaceCalendar(std::make_unique<FixedCalendar>());
        const std::string source = std::string(run.scenario) + ".scenario";
        Recording recording = recordScenario(app, scenario, source);
        EXPECT_EQ(recording.result.exitStatus, 0)
            << source << " at " << sizeName(run) << " stopped: " << recording.result.error;
        return "# " + source + " at " + sizeName(run) + ", seed " + std::to_string(kSeed) +
               ", day " + std::to_string(kDay) + "; written by RecordingTest\n" + recording.text;
    }
};

TEST_P(RecordingTest, ShowsPlaysAndStoresWhatWasRecorded) {
    const RecordedRun& run = GetParam();
    const std::string scenario = readFile(directory() + run.scenario + ".scenario");
    ASSERT_FALSE(scenario.empty()) << "no scenario " << run.scenario << ".scenario";
    const std::string recorded = play(scenario);
    if (recordingAnew()) {
        const std::string again = play(scenario);
        if (const auto difference = goldenDifference(recorded, again, scenario)) {
            FAIL() << run.scenario << ".scenario at " << sizeName(run)
                   << " played differently the second time, so nothing was recorded:\n"
                   << *difference;
        }
        ASSERT_FALSE(HasFailure()) << "nothing was recorded";
        std::ofstream(goldenPath(run), std::ios::binary) << recorded;
        return;
    }
    const std::string golden = readFile(goldenPath(run));
    ASSERT_FALSE(golden.empty()) << "no golden file " << goldenPath(run)
                                 << " (CINDRALO_RECORD=1 records it)";
    if (const auto difference = goldenDifference(golden, recorded, scenario))
        ADD_FAILURE() << run.scenario << ".scenario at " << sizeName(run) << " differs from "
                      << goldenPath(run) << ":\n"
                      << *difference;
}

constexpr RecordedRun kRuns[] = {
    {"screens", 540, 960},         {"screens", 1280, 720}, {"practice-board", 540, 960},
    {"practice-board", 1280, 720}, {"played", 540, 960},   {"played", 1280, 720},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, RecordingTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RecordedRun>& info) {
                             std::string name = info.param.scenario;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name + "_" + sizeName(info.param);
                         });

}  // namespace
}  // namespace cin::recording
