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
    int32_t adtype = 0;
    // --- set by the screen layout
    cin::Ref<GameManager> gm;
    cin::ObjectRef NoAdPopUp;

    // The screen's registered manager.
    static cin::Ref<AdManager> adm;
    // The live advert manager, looked up when the cache is absent.
    static AdManager* Instance();

    void onStart() override;

    // Shows the rewarded advert for a hint.
    void ShowRewardedAd();
    // Shows the rewarded advert for a wallpaper unlock.
    void Shop();
    void CreateAndLoadRewardedAd();

    void HandleRewardedAdLoaded(cin::RewardedAd* sender, const cin::EventArgs& args);
    void HandleRewardedAdFailedToLoad(cin::RewardedAd* sender, const cin::AdErrorEventArgs& args);
    void HandleRewardedAdOpening(cin::RewardedAd* sender, const cin::EventArgs& args);
    void HandleRewardedAdFailedToShow(cin::RewardedAd* sender, const cin::AdErrorEventArgs& args);
    void HandleUserEarnedReward(cin::RewardedAd* sender, const cin::Reward& args);
    void HandleRewardedAdClosed(cin::RewardedAd* sender, const cin::EventArgs& args);

  private:
    static cin::Ref<AdManager> _instance;

    static cin::AdRequest CreateAdRequest();
    bool showIfLoaded(int32_t purpose);
    void showNoAdPopUp();
};
