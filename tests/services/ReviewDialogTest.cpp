// The desktop review service: its quota, its dialog, and its answers on the main loop.
#include <gtest/gtest.h>

#include <optional>

#include "backends/headless/HeadlessApp.h"
#include "platform/scene.h"
#include "services/ReviewDialog.h"
#include "services/ReviewPanel.h"
#include "services/ReviewPolicy.h"
#include "settings.h"

namespace cin {
namespace {

// Drives the review service through a headless app whose screens are bare scenes, with a clock
// that reads `today`. launch() asks the service for review information, hands it straight back to
// start the flow and steps one frame; a test then clicks or presses a key and checks the dialog,
// the `closed` flag, the opened addresses and the saved preferences. The quota tests write those
// same preferences before launching, because the service decides from them. One test goes through
// ReviewManager instead, whose answers become ready only after a further step.
class ReviewDialogTest : public ::testing::Test {
  protected:
    ReviewDialogTest() {
        HeadlessOptions o;
        o.registerScreens = false;
        app = std::make_unique<HeadlessApp>(std::move(o));
        app->world().addScreen(0, "", [](World&) { scene::create("Game"); });
        app->world().addScreen(1, "", [](World&) { scene::create("Other"); });
        // The lambda reads `today` at each call, so a test can move the calendar on after the
        // service is installed.
        app->world().replaceReview(std::make_unique<ReviewDialog>([this] { return today; }));
        app->load(0);
    }
    // Launches the flow with this service's information; `closed` tells when it has ended.
    void launch() {
        ReviewInfoResult info;
        // `info` is read on the next line with no step between, so the service must answer before
        // this call returns.
        app->world().review().requestReviewInfo([&](ReviewInfoResult r) { info = std::move(r); });
        ASSERT_EQ(info.error, ReviewErrorCode::NoError);
        // Cleared before the launch, because a refused flow can end inside launchReviewFlow and
        // set it to true at once.
        closed = false;
        app->world().review().launchReviewFlow(info.info, [this] { closed = true; });
        app->step();
    }
    bool dialogShown() { return app->find("ReviewDialog") != nullptr; }

    std::unique_ptr<HeadlessApp> app;
    int32_t today = 20000;
    bool closed = false;
};

TEST_F(ReviewDialogTest, RateWaitsForAStarThenOpensTheStorePageAndCloses) {
    launch();
    ASSERT_TRUE(dialogShown());
    EXPECT_FALSE(closed);
    app->click("ReviewRate");
    EXPECT_TRUE(dialogShown());
    EXPECT_TRUE(app->os()->opened().empty());

    app->click("ReviewStar4");
    EXPECT_EQ(app->find("ReviewDialog")->get<ReviewPanel>()->stars(), 4);
    // Star 4's colour serves as the reference: the stars up to the chosen one share it, and star 5
    // must differ.
    const Color lit = app->find("ReviewStar4")->get<Text>()->color;
    EXPECT_EQ(app->find("ReviewStar1")->get<Text>()->color, lit);
    EXPECT_NE(app->find("ReviewStar5")->get<Text>()->color, lit);
    app->click("ReviewRate");
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(closed);
    EXPECT_EQ(app->os()->opened(), (std::vector<std::string>{settings::kStoreUrl}));
    EXPECT_EQ(app->prefs().getInt(ReviewPolicy::kRatedKey, 0), 1);
}

TEST_F(ReviewDialogTest, NotNowClosesWithoutOpeningAnythingAndCountsTheShow) {
    launch();
    app->click("ReviewNotNow");
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(closed);
    EXPECT_TRUE(app->os()->opened().empty());
    EXPECT_EQ(app->prefs().getInt(ReviewPolicy::kTimesShownKey, 0), 1);
    EXPECT_EQ(app->prefs().getInt(ReviewPolicy::kLastShownDayKey, 0), today);
}

TEST_F(ReviewDialogTest, TheBackKeyAnswersNotNow) {
    launch();
    app->key(Key::Escape);
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(closed);
    EXPECT_TRUE(app->os()->opened().empty());
}

TEST_F(ReviewDialogTest, DialogStaysAboveTheGameAcrossAScreenLoad) {
    launch();
    app->load(1);
    ASSERT_TRUE(dialogShown());
    app->click("ReviewNotNow");
    EXPECT_TRUE(closed);
}

TEST_F(ReviewDialogTest, InformationItDidNotHandOutEndsTheFlowAtOnce) {
    // No frame is stepped here, so the callback has to run before launchReviewFlow returns.
    app->world().review().launchReviewFlow({"forged"}, [this] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(dialogShown());
}

TEST_F(ReviewDialogTest, TheClientHandsAnswersToTheNextFrame) {
    ReviewManager client;
    auto info = client.RequestReviewFlow();
    EXPECT_FALSE(info.ready());
    app->step();
    ASSERT_TRUE(info.ready());
    EXPECT_EQ(info.value().info.token, ReviewDialog::kToken);
    auto flow = client.LaunchReviewFlow(info.value().info);
    app->click("ReviewNotNow");
    // The dialog is already answered, but the client holds the result back until the next step.
    EXPECT_FALSE(flow.ready());
    app->step();
    EXPECT_TRUE(flow.ready());
}

struct Quota {
    const char* what;
    bool rated;
    int32_t timesShown;
    // When empty, no last-shown day is written at all, as on a first run.
    std::optional<int32_t> daysSinceLast;  // negative: a day in the future
    bool shows;
};

class ReviewQuotaTest : public ReviewDialogTest, public ::testing::WithParamInterface<Quota> {};

TEST_P(ReviewQuotaTest, DecidesWhetherTheDialogAppears) {
    const Quota& q = GetParam();
    if (q.rated) app->prefs().setInt(ReviewPolicy::kRatedKey, 1);
    app->prefs().setInt(ReviewPolicy::kTimesShownKey, q.timesShown);
    // With today at 20000, 29 days ago is stored as 19971, and -5 as 20005, a day still to come.
    if (q.daysSinceLast)
        app->prefs().setInt(ReviewPolicy::kLastShownDayKey, today - *q.daysSinceLast);
    launch();
    EXPECT_EQ(dialogShown(), q.shows) << q.what;
    // A flow refused by the quota ends at once, so `closed` is the opposite of `shows`.
    EXPECT_EQ(closed, !q.shows) << q.what;
}

// 29 and 30 days sit on either side of the limit. The rows for three shows and for a rated game
// use 400 days, so the gap between shows cannot be what refuses them.
INSTANTIATE_TEST_SUITE_P(Cases, ReviewQuotaTest,
                         ::testing::Values(Quota{"first time", false, 0, std::nullopt, true},
                                           Quota{"shown yesterday", false, 1, 1, false},
                                           Quota{"29 days ago", false, 1, 29, false},
                                           Quota{"30 days ago", false, 1, 30, true},
                                           Quota{"shown three times", false, 3, 400, false},
                                           Quota{"already rated", true, 1, 400, false},
                                           Quota{"last shown in the future", false, 1, -5, false},
                                           Quota{"a broken count", false, -7, std::nullopt, true}));

TEST_F(ReviewDialogTest, ABrokenCountStartsAgainFromOne) {
    app->prefs().setInt(ReviewPolicy::kTimesShownKey, -7);
    launch();
    // The count restarts from zero and this show makes it 1; merely adding one to -7 would store
    // -6.
    EXPECT_EQ(app->prefs().getInt(ReviewPolicy::kTimesShownKey, 0), 1);
}

TEST_F(ReviewDialogTest, ThreeShowsAMonthApartAndThenNeverAgain) {
    int shows = 0;
    for (int k = 0; k < 5; ++k) {
        launch();
        if (dialogShown()) {
            ++shows;
            app->click("ReviewNotNow");
        }
        // The day moves on whether or not the dialog appeared, so later refusals come from the
        // count and not from the gap.
        today += ReviewPolicy::kDaysApart;
    }
    EXPECT_EQ(shows, ReviewPolicy::kMostShows);
}

}  // namespace
}  // namespace cin
