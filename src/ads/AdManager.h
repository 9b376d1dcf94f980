// The advert manager: the only class that talks to the advertising SDK. It loads one rewarded
// advert, shows it for a hint or a wallpaper unlock, and routes the earned reward by purpose.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ads.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

class GameManager;

class AdManager : public cin::Behaviour {
  public:
    // The advert loading, loaded or showing; replaced after every close.
    std::shared_ptr<cin::RewardedAd> rewardedAd;
    // Purpose of the latest show request: 1 = hint, 2 = wallpaper unlock, 0 before the first.
    int32_t adPurpose = 0;
    // --- set by the screen layout
    cin::Ref<GameManager> gameManager;
    cin::ObjectRef noAdPopUp;

    // The screen's registered manager.
    static cin::Ref<AdManager> current;
    // The live advert manager, looked up when the cache is absent.
    static AdManager* instance();

    void onStart() override;

    // Shows the rewarded advert for a hint.
    void showHintAdvert();
    // Shows the rewarded advert for a wallpaper unlock.
    void showWallpaperAdvert();
    void loadRewardedAd();

    void onAdLoaded(cin::RewardedAd* sender, const cin::EventArgs& args);
    void onAdFailedToLoad(cin::RewardedAd* sender, const cin::AdErrorEventArgs& args);
    void onAdOpening(cin::RewardedAd* sender, const cin::EventArgs& args);
    void onAdFailedToShow(cin::RewardedAd* sender, const cin::AdErrorEventArgs& args);
    void onRewardEarned(cin::RewardedAd* sender, const cin::Reward& args);
    void onAdClosed(cin::RewardedAd* sender, const cin::EventArgs& args);

  private:
    static cin::Ref<AdManager> instance_;

    static cin::AdRequest makeAdRequest();
    bool showIfLoaded(int32_t purpose);
    void showNoAdPopUp();
};
