// Rewarded adverts, forwarded to the running world's advertising SDK; every event the SDK
// raises is handed to the main loop before the game hears of it.
#include <atomic>

#include "engine/World.h"
#include "platform/ads.h"

namespace cin {

namespace {

std::atomic<uint64_t> g_nextAd{1};

// A function for the SDK to call from anywhere: it queues `raise` for the next frame, where
// it runs only if the advert still has an owner (which keeps it alive while it is told).
template <class... Args, class Raise>
std::function<void(Args...)> onMainLoop(World* world, const std::weak_ptr<RewardedAd>& ad,
                                        Raise raise) {
    return [world, ad, raise](Args... args) {
        world->post([ad, raise, args...] {
            if (std::shared_ptr<RewardedAd> owned = ad.lock()) raise(*owned, args...);
        });
    };
}

}  // namespace

void ads::initialize(std::function<void()> done) {
    World* world = World::current();
    world->ads().initialize([world, done = std::move(done)] { world->post(done); });
}

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
    std::shared_ptr<RewardedAd> ad(new RewardedAd());
    ad->world_ = World::current();
    ad->slot_.id = g_nextAd.fetch_add(1);
    ad->slot_.unitId = std::move(adUnitId);
    const std::weak_ptr<RewardedAd> self = ad;
    World* w = ad->world_;
    AdEvents& e = ad->slot_.events;
    e.loaded = onMainLoop<>(w, self, [](RewardedAd& a) {
        a.loaded_ = true;
        a.OnAdLoaded.invoke(&a, EventArgs{});
    });
    e.failedToLoad = onMainLoop<std::string>(w, self, [](RewardedAd& a, const std::string& m) {
        a.OnAdFailedToLoad.invoke(&a, AdErrorEventArgs{m});
    });
    e.opening = onMainLoop<>(w, self, [](RewardedAd& a) { a.OnAdOpening.invoke(&a, EventArgs{}); });
    e.failedToShow = onMainLoop<std::string>(w, self, [](RewardedAd& a, const std::string& m) {
        a.OnAdFailedToShow.invoke(&a, AdErrorEventArgs{m});
    });
    e.earned = onMainLoop<Reward>(
        w, self, [](RewardedAd& a, const Reward& r) { a.OnUserEarnedReward.invoke(&a, r); });
    e.closed = onMainLoop<>(w, self, [](RewardedAd& a) { a.OnAdClosed.invoke(&a, EventArgs{}); });
    return ad;
}

void RewardedAd::LoadAd(const AdRequest& request) {
    loaded_ = false;
    world_->ads().load(slot_, request);
}

void RewardedAd::Show() {
    if (!loaded_) {
        slot_.events.failedToShow("The advert has not loaded");
        return;
    }
    loaded_ = false;
    world_->ads().show(slot_);
}

}  // namespace cin
