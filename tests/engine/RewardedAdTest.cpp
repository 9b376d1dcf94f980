// Rewarded adverts as the platform hands them to the game: events arrive inside a frame, an
// advert is shown only once it has loaded, and a dropped advert hears nothing more.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/World.h"
#include "support/ScriptedAdSdk.h"

namespace cin::testing {
namespace {

// Drives rewarded adverts through a world whose ad service is scripted. The tests play the
// service's side through sdk, run frames by hand and compare the order of the strings in heard.
// What the service reports waits for the next frame, so a frame() has to come between a report and
// the check of its effect.
class RewardedAdTest : public ::testing::Test {
  protected:
    RewardedAdTest() {
        Services s;
        auto scripted = std::make_unique<ScriptedAdSdk>();
        // Taken before the move, because the services and then the world own the object from here
        // on.
        sdk = scripted.get();
        s.ads = std::move(scripted);
        s.log = std::make_unique<CapturingLog>(false);
        world = std::make_unique<World>(std::move(s));
    }
    void frame() { world->frame({}, 1.0f / 60); }
    // An advert whose events are written down as they arrive.
    std::shared_ptr<RewardedAd> advert() {
        auto ad = RewardedAd::Create("unit-1");
        // The handler holds a plain pointer: a shared one, stored in the advert's own event, would
        // keep the advert alive after ad.reset().
        ad->OnAdLoaded.add([this, raw = ad.get()](RewardedAd* sender, const EventArgs&) {
            EXPECT_EQ(sender, raw);
            heard.emplace_back("loaded");
        });
        ad->OnAdFailedToShow.add([this](RewardedAd*, const AdErrorEventArgs& e) {
            heard.push_back("failed to show: " + e.Message);
        });
        ad->OnUserEarnedReward.add(
            [this](RewardedAd*, const Reward& r) { heard.push_back(r.Type); });
        return ad;
    }

    std::unique_ptr<World> world;
    ScriptedAdSdk* sdk = nullptr;
    std::vector<std::string> heard;
};

TEST_F(RewardedAdTest, AnAdvertIsShownOnceOnlyAfterItHasLoaded) {
    auto ad = advert();
    ad->LoadAd(AdRequest::Builder().AddKeyword("game").Build());
    ASSERT_EQ(sdk->loads.size(), 1u);
    EXPECT_EQ(sdk->loads[0].unitId, "unit-1");
    ad->Show();
    EXPECT_TRUE(sdk->shows.empty());

    sdk->loadSucceeds();
    EXPECT_FALSE(ad->IsLoaded());
    frame();
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    // Show uses up the loaded advert at once, without a frame, so the second Show fails and shows
    // stays at 1.
    EXPECT_FALSE(ad->IsLoaded());
    ad->Show();
    EXPECT_EQ(sdk->shows.size(), 1u);
    frame();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"failed to show: The advert has not loaded", "loaded",
                                        "failed to show: The advert has not loaded"}));
}

TEST_F(RewardedAdTest, ADroppedAdvertHearsNothingMore) {
    auto ad = advert();
    ad->LoadAd({});
    sdk->loadSucceeds();
    frame();
    ad->Show();
    sdk->earns("coins", 3);
    // The reward is reported but not yet delivered, and dropping the advert here must discard it.
    ad.reset();
    frame();
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
}

TEST_F(RewardedAdTest, EventsMayComeFromAnotherThread) {
    auto ad = advert();
    ad->LoadAd({});
    sdk->loadSucceeds();
    frame();
    ad->Show();
    std::thread([this] { sdk->earns("coins", 3); }).join();
    // The thread has ended, yet heard still holds only "loaded": the handler runs in frame(), not
    // on the reporting thread.
    EXPECT_EQ(heard.size(), 1u);
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "coins"}));
}

}  // namespace
}  // namespace cin::testing
