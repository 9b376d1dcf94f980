// The advert manager: start-up, show requests, the SDK's six events and the reward dispatch.
#include "ads/AdManager.h"

#include <charconv>
#include <string>

#include "ads/Image_Unlocker.h"
#include "ads/Img.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "puzzle/GameManager.h"
#include "settings.h"

namespace {
// A double as the shortest text that reads back as the same number ("1", "2.5", "1e+21").
std::string numberText(double v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return {buf, end};
}
}  // namespace

cin::Ref<AdManager> AdManager::adm;
cin::Ref<AdManager> AdManager::_instance;

AdManager* AdManager::Instance() {
    if (!_instance) _instance = cin::scene::findFirst<AdManager>(true);
    return _instance.get();
}

void AdManager::onStart() {
    cin::ads::initialize([] {});
    CreateAndLoadRewardedAd();
    // Last, so that a second manager still starts the SDK and loads its own advert first.
    cin::scene::keepSingle(adm, this);
}

void AdManager::CreateAndLoadRewardedAd() {
    rewardedAd = cin::RewardedAd::Create(cin::settings::kAdUnitId);
    rewardedAd->OnAdLoaded.add(
        [this](cin::RewardedAd* s, const cin::EventArgs& a) { HandleRewardedAdLoaded(s, a); });
    rewardedAd->OnAdFailedToLoad.add([this](cin::RewardedAd* s, const cin::AdErrorEventArgs& a) {
        HandleRewardedAdFailedToLoad(s, a);
    });
    rewardedAd->OnAdOpening.add(
        [this](cin::RewardedAd* s, const cin::EventArgs& a) { HandleRewardedAdOpening(s, a); });
    rewardedAd->OnAdFailedToShow.add([this](cin::RewardedAd* s, const cin::AdErrorEventArgs& a) {
        HandleRewardedAdFailedToShow(s, a);
    });
    rewardedAd->OnUserEarnedReward.add(
        [this](cin::RewardedAd* s, const cin::Reward& a) { HandleUserEarnedReward(s, a); });
    rewardedAd->OnAdClosed.add(
        [this](cin::RewardedAd* s, const cin::EventArgs& a) { HandleRewardedAdClosed(s, a); });
    rewardedAd->LoadAd(CreateAdRequest());
}

cin::AdRequest AdManager::CreateAdRequest() {
    return cin::AdRequest::Builder()
        .AddTestDevice("SIMULATOR")
        .AddTestDevice("0123456789ABCDEF0123456789ABCDEF")
        .AddKeyword("game")
        .SetGender(cin::Gender::Male)
        .SetBirthday({1985, 1, 1})
        .TagForChildDirectedTreatment(false)
        .AddExtra("color_bg", "9B30FF")
        .Build();
}

bool AdManager::showIfLoaded(int32_t purpose) {
    if (!rewardedAd || !rewardedAd->IsLoaded()) return false;
    adtype = purpose;
    rewardedAd->Show();
    return true;
}

void AdManager::showNoAdPopUp() {
    cin::log::write("Rewarded ad is not ready yet");
    if (cin::Object* popup = NoAdPopUp.get()) popup->setActive(true);
}

void AdManager::ShowRewardedAd() {
    if (showIfLoaded(1)) return;
    showNoAdPopUp();
    // A request that finds no advert forgets the pending gallery wallpapers, as Shop does for
    // the lock buttons; the hint flag stays set for a later hint.
    Img::dropPending();
}

void AdManager::Shop() {
    if (showIfLoaded(2)) return;
    showNoAdPopUp();
    if (Image_Unlocker* unlocker = Image_Unlocker::IMU.get()) unlocker->nads();
}

void AdManager::HandleRewardedAdLoaded(cin::RewardedAd*, const cin::EventArgs&) {
    cin::log::write("HandleRewardedAdLoaded event received");
}

void AdManager::HandleRewardedAdFailedToLoad(cin::RewardedAd*, const cin::AdErrorEventArgs& args) {
    cin::log::write("HandleRewardedAdFailedToLoad event received with message: " + args.Message);
}

void AdManager::HandleRewardedAdOpening(cin::RewardedAd*, const cin::EventArgs&) {
    cin::log::write("HandleRewardedAdOpening event received");
}

void AdManager::HandleRewardedAdFailedToShow(cin::RewardedAd*, const cin::AdErrorEventArgs& args) {
    cin::log::write("HandleRewardedAdFailedToShow event received with message: " + args.Message);
}

void AdManager::HandleUserEarnedReward(cin::RewardedAd*, const cin::Reward& args) {
    cin::log::write("HandleRewardedAdRewarded event received for " + numberText(args.Amount) + " " +
                    args.Type);
    if (adtype != 1) {
        if (Image_Unlocker* unlocker = Image_Unlocker::IMU.get()) unlocker->desB();
        return;
    }
    if (GameManager* game = gm.get()) {
        if (!GameManager::hintVidAd) return;
        game->HintReward();
        GameManager::hintVidAd = false;
        return;
    }
    // No game screen here: a hint-purpose advert off the game screen was asked for by the
    // gallery, whose pending wallpapers take the reward; a pending hint waits for a later one.
    Img::rewardPending();
}

void AdManager::HandleRewardedAdClosed(cin::RewardedAd*, const cin::EventArgs&) {
    cin::log::write("HandleRewardedAdClosed event received");
    CreateAndLoadRewardedAd();
}
