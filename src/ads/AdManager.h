// The advert manager: the only class that talks to the advertising SDK. It loads one rewarded
// advert, shows it at a caller's request and hands the earned reward to that caller.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ads.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

// What a show request is for; the number is the one `AdManager::adPurpose` records.
enum class AdvertPurpose : int32_t { Hint = 1, Wallpaper = 2 };

class AdManager : public cin::Behaviour {
  public:
    // The advert loading, loaded or showing; replaced after every close.
    std::shared_ptr<cin::RewardedAd> rewardedAd;
    // Purpose of the latest request that found an advert: 1 = hint, 2 = wallpaper unlock, 0
    // before the first.
    int32_t adPurpose = 0;
    // --- set by the screen layout
    cin::ObjectRef noAdPopUp;

    // The screen's first manager. A screen keeps a single manager: a later one removes its own
    // object while this one lives, and nothing else can tell it that another one came first.
    static cin::Ref<AdManager> current;
    // The live advert manager, looked up when the cache is absent. The game screen's hint
    // control asks through it: its controller is made without a reference to the manager, and
    // a hint asked for on a screen without one waits for a later screen's manager.
    static AdManager* instance();

    void onStart() override;

    // Shows the rewarded advert for `purpose`. When the player earns its reward, `onReward` of
    // the latest request that found an advert runs; when no advert is loaded, the not-ready
    // notice shows and `onNoAdvert` runs instead. The handlers hold weak references to their
    // requesters, so a reward that outlives its requester does nothing.
    void showRewardedAdvert(AdvertPurpose purpose, std::function<void()> onReward,
                            const std::function<void()>& onNoAdvert = {});
    void loadRewardedAd();

    void onAdLoaded(cin::RewardedAd* sender, const cin::EventArgs& args);
    void onAdFailedToLoad(cin::RewardedAd* sender, const cin::AdErrorEventArgs& args);
    void onAdOpening(cin::RewardedAd* sender, const cin::EventArgs& args);
    void onAdFailedToShow(cin::RewardedAd* sender, const cin::AdErrorEventArgs& args);
    void onRewardEarned(cin::RewardedAd* sender, const cin::Reward& args);
    void onAdClosed(cin::RewardedAd* sender, const cin::EventArgs& args);

  private:
    static cin::Ref<AdManager> instance_;
    // What the latest request that found an advert does with the reward; kept, as its purpose
    // is, until a later request finds an advert.
    std::function<void()> onReward_;

    static cin::AdRequest makeAdRequest();
    void showNoAdPopUp();
};
