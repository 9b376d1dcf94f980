// The desktop advertising SDK as a player meets it on the game screen: the short load, the
// full-screen advert with its countdown, closing early or late, and the mode in which every
// load fails.
#include "ads/AdTestApp.h"
#include "services/AdvertPanel.h"
#include "services/DesktopAdService.h"
#include "settings.h"

namespace cin::testing {
namespace {

// Drives the app with a DesktopAdService in place of the fixture's advert service and checks what
// the player sees and what is logged. Tests open screen 3, step game time past the load, then
// click the hint button to bring up the overlay. From there they close it early or late, or follow
// its store button. The log strings below are counted, so a repeated event fails a test just as a
// missing one does.
const std::string kLoaded = "HandleRewardedAdLoaded event received";
const std::string kRewarded = "HandleRewardedAdRewarded event received for 1 Reward";
const std::string kClosed = "HandleRewardedAdClosed event received";

class DesktopAdverts : public AdTestApp {
  protected:
    // The service is swapped before screen 3 loads, so that screen starts with the
    // DesktopAdService already in place.
    void openGame(bool alwaysFail = false) {
        open();
        sdk = nullptr;
        app->world().replaceAds(std::make_unique<DesktopAdService>(alwaysFail));
        app->load(3);
    }
    // The game screen with its advert loaded and shown for a hint.
    void watchForAHint() {
        // A failed ASSERT here returns from this helper only, which is why the helper must return
        // void.
        openGame();
        app->stepSeconds(DesktopAdService::kLoadSeconds + 0.1);
        ASSERT_TRUE(app->click("HintButton"));
        ASSERT_TRUE(shown("AdvertOverlay"));
    }
    // Dereferences the found object unchecked, so call it only while the overlay is up.
    std::string countdown() const { return app->find("AdvertCountdown")->get<Text>()->text; }
};

TEST_F(DesktopAdverts, AnAdvertLoadsAfterAboutASecondOfGameTime) {
    openGame();
    app->stepSeconds(0.9);
    EXPECT_EQ(logged(kLoaded), 0);
    app->stepSeconds(0.2);
    EXPECT_EQ(logged(kLoaded), 1);
}

TEST_F(DesktopAdverts, TheAdvertCoversTheGameAndCountsDownToTheReward) {
    watchForAHint();
    app->step();
    EXPECT_EQ(logged("HandleRewardedAdOpening event received"), 1);
    EXPECT_EQ(countdown(), "Reward in 5 s");
    // The hit test at the hint button's own centre must find the backdrop, which shows that the
    // overlay takes clicks meant for the game.
    const Object* hit = app->world().hitTest(app->centreOf(app->find("HintButton")));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "AdvertBackdrop");
    // The desktop loop sleeps while the world is not busy: the countdown must keep it awake.
    EXPECT_TRUE(app->world().busy());
    // Just under 3 s remain after this step, and the text still reads 3, so part seconds round up.
    app->stepSeconds(2.05);
    EXPECT_EQ(countdown(), "Reward in 3 s");
    EXPECT_TRUE(app->world().busy());
    // The total is now past 5 s. The text says the reward is earned, yet nothing is logged,
    // because the reward event comes only when the advert closes.
    app->stepSeconds(3);
    EXPECT_EQ(countdown(), "Reward earned");
    EXPECT_EQ(logged(kRewarded), 0);
}

TEST_F(DesktopAdverts, ClosingBeforeTheCountdownEndsEarnsNothing) {
    watchForAHint();
    app->stepSeconds(AdvertPanel::kWatchSeconds - 1);
    ASSERT_TRUE(app->click("AdvertClose"));
    app->step();
    EXPECT_EQ(app->find("AdvertOverlay"), nullptr);
    EXPECT_EQ(logged(kClosed), 1);
    EXPECT_EQ(logged(kRewarded), 0);
    EXPECT_TRUE(hintLines().empty());
    // The request stays pending after an early close; only the rewarded close below clears it.
    EXPECT_TRUE(GameManager::hintAdvertPending);
    // Closing starts another load without being asked: the first loaded event came from
    // watchForAHint, the second from here.
    app->stepSeconds(DesktopAdService::kLoadSeconds + 0.1);
    EXPECT_EQ(logged(kLoaded), 2);
}

TEST_F(DesktopAdverts, TheBackKeyLeavesTheAdvertAndNotTheGameScreen) {
    watchForAHint();
    app->stepSeconds(1);
    app->key(Key::Escape);
    app->step();
    EXPECT_EQ(app->find("AdvertOverlay"), nullptr);
    EXPECT_EQ(logged(kClosed), 1);
    EXPECT_EQ(logged(kRewarded), 0);
    EXPECT_EQ(app->world().activeScreen(), 3);  // the game screen's own back key stayed quiet
    app->key(Key::Escape);                      // with the advert gone it works again
    app->step();
    EXPECT_EQ(app->world().activeScreen(), 2);
}

TEST_F(DesktopAdverts, ClosingAfterTheCountdownEarnsTheRewardAndTheHintShows) {
    watchForAHint();
    app->stepSeconds(AdvertPanel::kWatchSeconds + 0.1);
    ASSERT_TRUE(app->click("AdvertClose"));
    app->step();
    EXPECT_EQ(app->find("AdvertOverlay"), nullptr);
    EXPECT_EQ(logged(kRewarded), 1);
    EXPECT_EQ(logged(kClosed), 1);
    EXPECT_EQ(hintLines().size(), 1u);
    EXPECT_FALSE(GameManager::hintAdvertPending);
}

TEST_F(DesktopAdverts, TheAdvertsButtonOpensTheFeaturedGamesStorePage) {
    watchForAHint();
    ASSERT_TRUE(app->click("AdvertInstall"));
    // Comparing the whole list also proves that one click opens exactly one address.
    EXPECT_EQ(app->os()->opened(), std::vector<std::string>{settings::kFeaturedUrl});
    EXPECT_TRUE(shown("AdvertOverlay"));
}

TEST_F(DesktopAdverts, InFailModeEveryLoadFailsAndAHintShowsTheNotice) {
    openGame(true);
    // Failure takes the same load time as success, so the clock must pass it before the message is
    // logged.
    app->stepSeconds(DesktopAdService::kLoadSeconds + 0.1);
    EXPECT_EQ(logged(std::string("HandleRewardedAdFailedToLoad event received with message: ") +
                     DesktopAdService::kNoFill),
              1);
    ASSERT_TRUE(app->click("HintButton"));
    EXPECT_TRUE(shown("NoAdPopUp"));
    EXPECT_EQ(app->find("AdvertOverlay"), nullptr);
}

TEST(DesktopAdServiceMode, FailsWhenTheEnvironmentSaysFailOrTheBuildDoes) {
    const bool build = settings::kAdsAlwaysFail;
    // The exact word "fail" forces failure whatever the build setting. Other values, such as
    // "FAIL" or "failing", leave the build setting in charge.
    EXPECT_TRUE(DesktopAdService::failFor("fail"));
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // deduce. Null stands for an unset variable.
    for (const char* value : {static_cast<const char*>(nullptr), "", "FAIL", "on", "failing"})
        EXPECT_EQ(DesktopAdService::failFor(value), build) << (value ? value : "(unset)");
}

}  // namespace
}  // namespace cin::testing
