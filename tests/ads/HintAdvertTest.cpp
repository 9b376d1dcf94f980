// The game screen's advert manager: start-up, the hint path end to end, the not-ready notice,
// early closes, load and show failures, a second manager and events after the screen ended.
#include <cmath>

#include "ads/AdManager.h"
#include "ads/AdTestApp.h"
#include "settings.h"

namespace cin::testing {
namespace {

constexpr int kGame = 3;
// logged() compares whole lines, so a text here that differed by one character would count 0, and
// the tests that expect 0 would pass without proving anything.
const std::string kLoaded = "HandleRewardedAdLoaded event received";
const std::string kOpening = "HandleRewardedAdOpening event received";
const std::string kClosed = "HandleRewardedAdClosed event received";
const std::string kRewarded = "HandleRewardedAdRewarded event received for 1 Reward";
const std::string kNotReady = "Rewarded ad is not ready yet";

using HintAdverts = AdTestApp;

// The advert is left unloaded, so what is counted here comes from the screen's start alone: one
// initialization and one load, with loads[0] and requests[0] describing the same call.
TEST_F(HintAdverts, TheScreenStartsTheSdkAndLoadsOneAdvertWithTheGamesRequest) {
    openScreen(kGame, false);
    EXPECT_EQ(sdk->initializations, 1);
    ASSERT_EQ(sdk->loads.size(), 1u);
    EXPECT_EQ(sdk->loads[0].unitId, settings::kAdUnitId);
    const AdRequest& r = sdk->requests[0];
    EXPECT_EQ(r.testDevices,
              (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
    EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(int(r.gender), 1);
    EXPECT_EQ(r.birthday, (Date{1985, 1, 1}));
    EXPECT_EQ(r.childDirected, false);
    EXPECT_EQ(r.extras, (std::vector<std::pair<std::string, std::string>>{{"color_bg", "9B30FF"}}));
    EXPECT_TRUE(AdManager::current);
    EXPECT_EQ(AdManager::instance(), AdManager::current.get());
}

// An SDK event is not handled inside the call that raises it. The log still counts 0 right after
// loadSucceeds() and 1 after the next step, which is why the other tests step before they look at
// results.
TEST_F(HintAdverts, SdkEventsReachTheManagerInTheNextFrame) {
    openScreen(kGame, false);
    sdk->loadSucceeds();
    EXPECT_EQ(logged(kLoaded), 0);
    app->step();
    EXPECT_EQ(logged(kLoaded), 1);
    EXPECT_TRUE(AdManager::current->rewardedAd->IsLoaded());
}

// The press shows the advert loaded at start-up, sets purpose 1 and raises the pending flag, but
// draws nothing. The line appears when the reward arrives, and that also clears the flag.
TEST_F(HintAdverts, AWatchedAdvertDrawsTheHintForTwoSecondsAndAFreshAdvertLoads) {
    openScreen(kGame);
    ASSERT_TRUE(app->click("HintButton"));
    ASSERT_EQ(sdk->shows.size(), 1u);
    EXPECT_EQ(sdk->shows[0].id, sdk->loads[0].id);
    EXPECT_EQ(AdManager::current->adPurpose, 1);
    EXPECT_TRUE(GameManager::hintAdvertPending);
    EXPECT_TRUE(hintLines().empty());

    sdk->watchedToTheEnd();
    app->step();
    const auto& lines = app->log().lines();
    // Each search starts where the one before it stopped, which proves the order opening,
    // rewarded, closed. If an earlier line is missing, its search returns end(), the later ones
    // then search an empty range, and the final check fails as well.
    const auto opening = std::find(lines.begin(), lines.end(), kOpening);
    const auto rewarded = std::find(opening, lines.end(), kRewarded);
    EXPECT_NE(std::find(rewarded, lines.end(), kClosed), lines.end());
    EXPECT_FALSE(GameManager::hintAdvertPending);

    // The line runs over the first number of the list.
    const GameManager& gm = *GameManager::current;
    const auto hints = hintLines();
    ASSERT_EQ(hints.size(), 1u);
    // The expected ends are the world positions of the tiles at the number's start and end
    // indexes, so the check follows whatever board was opened.
    const Vec3 from = gm.tileAt(gm.board().numbers[0].start)->worldPosition();
    const Vec3 to = gm.tileAt(gm.board().numbers[0].end)->worldPosition();
    EXPECT_NEAR(hints[0]->points[0].x, from.x, 1e-3);
    EXPECT_NEAR(hints[0]->points[0].y, from.y, 1e-3);
    EXPECT_NEAR(hints[0]->points[1].x, to.x, 1e-3);
    EXPECT_NEAR(hints[0]->points[1].y, to.y, 1e-3);

    // Closing the watched advert has already requested the next one. No loadSucceeds() has
    // answered that second request, so the manager holds a new advert that is not loaded.
    ASSERT_EQ(sdk->loads.size(), 2u);
    EXPECT_NE(sdk->loads[1].id, sdk->loads[0].id);
    EXPECT_FALSE(AdManager::current->rewardedAd->IsLoaded());
    // The two samples bracket the two seconds: at about 1.9 s the line is still there, and at
    // about 2.1 s it is gone. The 0.1 s on either side leaves room for whole frames.
    app->stepSeconds(1.9);
    EXPECT_EQ(hintLines().size(), 1u);
    app->stepSeconds(0.2);
    EXPECT_TRUE(hintLines().empty());
}

// The press raises the pending flag even though there is nothing to show, while adPurpose keeps
// its 0 because no advert was shown.
TEST_F(HintAdverts, WithNoAdvertLoadedTheNoticeShowsAndTheHintWaitsForALaterReward) {
    openScreen(kGame, false);
    EXPECT_FALSE(shown("NoAdPopUp"));
    ASSERT_TRUE(app->click("HintButton"));
    EXPECT_TRUE(shown("NoAdPopUp"));
    EXPECT_EQ(logged(kNotReady), 1);
    EXPECT_TRUE(GameManager::hintAdvertPending);
    EXPECT_TRUE(sdk->shows.empty());
    EXPECT_EQ(AdManager::current->adPurpose, 0);
    ASSERT_TRUE(app->click("NoAdOkButton"));
    EXPECT_FALSE(shown("NoAdPopUp"));
    EXPECT_TRUE(hintLines().empty());

    // The flag is still up from the first press. The second press finds a loaded advert, and its
    // one reward draws one line, not one for each press.
    advertLoads();
    ASSERT_TRUE(app->click("HintButton"));
    sdk->watchedToTheEnd();
    app->step();
    EXPECT_EQ(hintLines().size(), 1u);
    EXPECT_FALSE(GameManager::hintAdvertPending);
}

TEST_F(HintAdverts, AHintRewardWithTheFlagClearIsOnlyLogged) {
    openScreen(kGame);
    ASSERT_TRUE(app->click("HintButton"));
    GameManager::hintAdvertPending = false;  // the hint was delivered meanwhile
    // earns() reports a reward without a close. No replacement is therefore requested, and the
    // number of loads stays at 1.
    sdk->earns("coins", 2.5);
    app->step();
    EXPECT_EQ(logged("HandleRewardedAdRewarded event received for 2.5 coins"), 1);
    EXPECT_TRUE(hintLines().empty());
    EXPECT_FALSE(GameManager::hintAdvertPending);
    EXPECT_EQ(sdk->loads.size(), 1u);
}

// Opening and closing with no reward in between leaves the hint pending. The close by itself is
// enough to request a replacement, with the same unit and keywords as the first request.
TEST_F(HintAdverts, AnAdvertClosedBeforeItsRewardIsReplacedAndReloadedWithoutAHint) {
    openScreen(kGame);
    ASSERT_TRUE(app->click("HintButton"));
    sdk->opens();
    sdk->closes();
    app->step();
    EXPECT_EQ(logged(kClosed), 1);
    EXPECT_TRUE(hintLines().empty());
    EXPECT_TRUE(GameManager::hintAdvertPending);
    ASSERT_EQ(sdk->loads.size(), 2u);
    EXPECT_NE(sdk->loads[1].id, sdk->loads[0].id);
    EXPECT_EQ(sdk->loads[1].unitId, settings::kAdUnitId);
    EXPECT_EQ(sdk->requests[1].keywords, sdk->requests[0].keywords);

    // The replacement is shown once it has loaded.
    ASSERT_TRUE(app->click("HintButton"));
    // The replacement has been requested but has not loaded yet, so this press brings the notice
    // instead of a second show.
    EXPECT_EQ(logged(kNotReady), 1);
    ASSERT_TRUE(app->click("NoAdOkButton"));
    advertLoads();
    ASSERT_TRUE(app->click("HintButton"));
    ASSERT_EQ(sdk->shows.size(), 2u);
    // Matching ids prove that the second show uses the replacement and not the advert that was
    // already closed.
    EXPECT_EQ(sdk->shows[1].id, sdk->loads[1].id);
}

TEST_F(HintAdverts, AFailedLoadIsLoggedAndNotRetried) {
    openScreen(kGame, false);
    sdk->loadFails("No fill");
    app->step();
    EXPECT_EQ(logged("HandleRewardedAdFailedToLoad event received with message: No fill"), 1);
    // Two presses give two notices, yet the load count stays at 1: neither the failure nor a later
    // press asks the SDK again.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(app->click("HintButton"));
        ASSERT_TRUE(app->click("NoAdOkButton"));
    }
    EXPECT_EQ(logged(kNotReady), 2);
    EXPECT_EQ(sdk->loads.size(), 1u);
}

// After a failed show the request stands as it was: purpose 1 and the flag are kept, no notice
// appears and no new advert is requested.
TEST_F(HintAdverts, AFailureToShowIsOnlyLogged) {
    openScreen(kGame);
    ASSERT_TRUE(app->click("HintButton"));
    sdk->failsToShow("Screen busy");
    app->step();
    EXPECT_EQ(logged("HandleRewardedAdFailedToShow event received with message: Screen busy"), 1);
    EXPECT_FALSE(shown("NoAdPopUp"));
    EXPECT_EQ(sdk->loads.size(), 1u);
    EXPECT_EQ(AdManager::current->adPurpose, 1);
    EXPECT_TRUE(GameManager::hintAdvertPending);
}

// The second manager gets as far as initializing the SDK and requesting an advert before it goes,
// hence the counts of 2. The first advert is left unloaded so that the log holds no earlier loaded
// line to spoil the final 0.
TEST_F(HintAdverts, ASecondManagerLoadsItsOwnAdvertBeforeRemovingItself) {
    openScreen(kGame, false);
    AdManager* first = AdManager::current.get();
    scene::create("AdManager 2")->add<AdManager>();
    app->step();
    EXPECT_EQ(sdk->initializations, 2);
    ASSERT_EQ(sdk->loads.size(), 2u);
    EXPECT_EQ(app->find("AdManager 2"), nullptr);
    EXPECT_EQ(AdManager::current.get(), first);
    // The removed manager's advert is heard no more.
    sdk->loadSucceeds();
    app->step();
    EXPECT_EQ(logged(kLoaded), 0);
}

TEST_F(HintAdverts, EventsOfAnAdvertWhoseScreenHasEndedAreNotHeard) {
    openScreen(kGame);
    ASSERT_TRUE(app->click("HintButton"));
    app->load(1);
    sdk->watchedToTheEnd();
    app->step();
    // Counts cannot be negative, so a sum of 0 means that none of the three lines was logged. The
    // pending flag is class-wide and outlives the screen.
    EXPECT_EQ(logged(kOpening) + logged(kRewarded) + logged(kClosed), 0);
    EXPECT_TRUE(GameManager::hintAdvertPending);
    EXPECT_EQ(sdk->loads.size(), 1u);
}

// Here the manager lives on and logs the reward, but with the controller gone nothing draws the
// hint, and the flag stays up.
TEST_F(HintAdverts, ARewardAfterTheControllerHasEndedIsOnlyLogged) {
    openScreen(kGame);
    ASSERT_TRUE(app->click("HintButton"));
    scene::destroy(app->find("GameManager"));
    app->step();
    sdk->watchedToTheEnd();
    app->step();
    EXPECT_EQ(logged(kRewarded), 1);
    EXPECT_TRUE(hintLines().empty());
    EXPECT_TRUE(GameManager::hintAdvertPending);
}

struct AmountCase {
    double amount;
    const char* text;
};

class RewardAmountText : public AdTestApp, public ::testing::WithParamInterface<AmountCase> {};

// The amount goes into the log line without padding or a fixed number of decimals: 1 gives "1",
// not "1.0", and 1e21 gives "1e+21".
TEST_P(RewardAmountText, IsTheShortestTextOfTheNumber) {
    openScreen(kGame);
    ASSERT_TRUE(app->click("HintButton"));
    sdk->earns("gems", GetParam().amount);
    app->step();
    EXPECT_EQ(logged(std::string("HandleRewardedAdRewarded event received for ") + GetParam().text +
                     " gems"),
              1);
}

// 0.1 has no exact binary value. Printed with 17 significant digits it would read
// 0.10000000000000001, so this case catches a fixed high precision, while 2.5 catches rounding to
// whole numbers.
INSTANTIATE_TEST_SUITE_P(Amounts, RewardAmountText,
                         ::testing::Values(AmountCase{1, "1"}, AmountCase{10, "10"},
                                           AmountCase{2.5, "2.5"}, AmountCase{0.1, "0.1"},
                                           AmountCase{1e21, "1e+21"}));

// This test builds its own HeadlessApp, so no scripted SDK is plugged in. AdTestApp::SetUp does
// not run either, which is why the class-wide flag is cleared by hand at both ends.
TEST(HintAdvertsWithoutAnSdk, EveryLoadFailsWithAMessageAndTheHintFindsNoAdvert) {
    GameManager::hintAdvertPending = false;
    HeadlessApp app;
    app.load(kGame);
    app.step();
    const auto& lines = app.log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "HandleRewardedAdFailedToLoad event received with message: No advertising "
                        "service on this device"),
              lines.end());
    ASSERT_TRUE(app.click("HintButton"));
    EXPECT_TRUE(app.find("NoAdPopUp")->activeInHierarchy());
    GameManager::hintAdvertPending = false;
}

}  // namespace
}  // namespace cin::testing
