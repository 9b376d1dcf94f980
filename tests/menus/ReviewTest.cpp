// The review prompt: the count of completed levels, its log lines, and the review routine.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "menus/MenuTestApp.h"
#include "menus/ReviewPrompt.h"

namespace cin {
namespace {

using menutest::logged;
using menutest::makeApp;

// Checks the review prompt by completing levels on screen 3 against a scripted review service.
// Completing a level stores and logs a new count and, for counts 1 to 3, asks the service for
// review information. The service keeps the callback until the test answers, and the prompt
// launches the flow with the received token in the next frame. A test may call answer only after a
// request and finish only after a launch, since calling an empty std::function throws.
const char* const kRunning = "< color = cyan > Review C is Runing </ color > ";

// A review service that records the calls and answers when the test says so.
struct ScriptedReview : ReviewService {
    int requests = 0;
    std::vector<std::string> launched;  // tokens
    // Kept instead of called at once, so that a test can step frames before answering, or answer
    // after the screen has gone.
    std::function<void(ReviewInfoResult)> answer;
    std::function<void()> finish;
    void requestReviewInfo(std::function<void(ReviewInfoResult)> done) override {
        ++requests;
        answer = std::move(done);
    }
    void launchReviewFlow(const ReviewInfo& info, std::function<void()> done) override {
        launched.push_back(info.token);
        finish = std::move(done);
    }
};

class ReviewTest : public ::testing::Test {
  protected:
    ReviewTest() : app(makeApp()) {
        auto s = std::make_unique<ScriptedReview>();
        // The pointer is taken before the move hands ownership to the world, and it may be used
        // only while the world keeps this service.
        review = s.get();
        app->world().replaceReview(std::move(s));
    }
    // Loads the game screen and runs its review prompt, as a completed level does.
    void completeLevel() {
        if (app->world().activeScreen() != 3) app->load(3);
        // A failed ASSERT returns from this helper only, so the calling test carries on after it.
        ASSERT_TRUE(ReviewPrompt::current);
        ReviewPrompt::current->countCompletedLevel();
    }
    std::unique_ptr<HeadlessApp> app;
    ScriptedReview* review = nullptr;
};

struct Count {
    std::optional<int> stored;
    int stores;
    bool runs;
};

// ReviewTest already derives from ::testing::Test, so WithParamInterface adds the parameter
// without a second Test base, which TestWithParam would bring in.
class ReviewCountTest : public ReviewTest, public ::testing::WithParamInterface<Count> {};

TEST_P(ReviewCountTest, StoresTheNextCountLogsItAndRunsOnlyForTheFirstThree) {
    const Count& c = GetParam();
    if (c.stored) app->prefs().setInt("timesLaunched", *c.stored);
    completeLevel();
    EXPECT_EQ(app->prefs().getInt("timesLaunched", 0), c.stores);
    EXPECT_EQ(ReviewPrompt::current->launchCount, c.stores);
    EXPECT_TRUE(logged(*app, "the app has been launched" + std::to_string(c.stores) + "times"));
    EXPECT_EQ(logged(*app, kRunning), c.runs);
    EXPECT_EQ(review->requests, c.runs ? 1 : 0);
}

// The new count is the stored one plus one, with an absent count taken as 0. A stored 2 gives 3
// and still runs, a stored 3 gives 4 and does not, and neither do results of 0 or below. INT_MAX
// has to wrap to INT_MIN, which plain signed addition does not guarantee in C++.
INSTANTIATE_TEST_SUITE_P(Counts, ReviewCountTest,
                         ::testing::Values(Count{std::nullopt, 1, true}, Count{1, 2, true},
                                           Count{2, 3, true}, Count{3, 4, false},
                                           Count{-5, -4, false}, Count{-1, 0, false},
                                           Count{INT_MAX, INT_MIN, false}));

TEST_F(ReviewTest, TheRunningLineFollowsTheCountLine) {
    completeLevel();
    const auto& lines = app->log().lines();
    auto count = std::find(lines.begin(), lines.end(), "the app has been launched1times");
    ASSERT_NE(count, lines.end());
    // Keeps the dereference below within the list when the count line is the last one logged.
    ASSERT_NE(count + 1, lines.end());
    EXPECT_EQ(*(count + 1), kRunning);
}

TEST_F(ReviewTest, RoutineWaitsForTheInformationThenLaunchesTheFlowWithIt) {
    completeLevel();
    ASSERT_TRUE(review->answer);
    app->step(3);
    EXPECT_TRUE(review->launched.empty());  // still waiting
    ReviewInfoResult r;
    r.info.token = "info-1";
    review->answer(r);
    EXPECT_TRUE(review->launched.empty());  // handed over inside the next frame
    app->step();
    EXPECT_EQ(review->launched, (std::vector<std::string>{"info-1"}));
    // The end of the flow must not start another one, so the number of launches stays at 1 over
    // the next two frames.
    review->finish();
    app->step(2);
    EXPECT_EQ(review->launched.size(), 1u);
}

TEST_F(ReviewTest, AnErrorFromTheInformationRequestEndsTheRoutine) {
    completeLevel();
    ReviewInfoResult r;
    r.error = ReviewErrorCode::ServiceUnavailable;
    // The count was stored when the level was completed, before this answer, so a failed request
    // still leaves it at 1.
    review->answer(r);
    app->step(2);
    EXPECT_TRUE(review->launched.empty());
    EXPECT_EQ(app->prefs().getInt("timesLaunched", 0), 1);  // the chance is used up
}

TEST_F(ReviewTest, LeavingTheScreenDropsAWaitingRoutineAndALateAnswerIsHarmless) {
    completeLevel();
    // The service still holds the callback when screen 2 replaces the game screen, so the answer
    // below arrives after its prompt has gone and must not launch anything.
    app->load(2);
    ReviewInfoResult r;
    r.info.token = "late";
    review->answer(r);
    app->step(2);
    EXPECT_TRUE(review->launched.empty());
    EXPECT_FALSE(ReviewPrompt::current);
}

TEST(ReviewQuietTest, WithoutAReviewServiceTheRoutineEndsQuietly) {
    auto app = makeApp();
    app->load(3);
    ReviewPrompt::current->countCompletedLevel();
    app->step(2);
    EXPECT_TRUE(logged(*app, kRunning));
    // The prompt must not open a page as a substitute for the review either.
    EXPECT_TRUE(app->os()->opened().empty());
}

}  // namespace
}  // namespace cin
