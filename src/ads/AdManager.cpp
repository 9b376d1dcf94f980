// The advert manager: start-up, show requests, the SDK's six events and the reward dispatch.
#include "ads/AdManager.h"

#include <charconv>
#include <string>

#include "ads/GalleryLocks.h"
#include "ads/WallpaperUnlocker.h"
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

cin::Ref<AdManager> AdManager::current;
cin::Ref<AdManager> AdManager::instance_;

AdManager* AdManager::instance() {
    if (!instance_) instance_ = cin::scene::findFirst<AdManager>(true);
    return instance_.get();
}

void AdManager::onStart() {
    cin::ads::initialize([] {});
    loadRewardedAd();
    // Last, so that a second manager still starts the SDK and loads its own advert first.
    cin::scene::keepSingle(current, this);
}

void AdManager::loadRewardedAd() {
    rewardedAd = cin::RewardedAd::Create(cin::settings::kAdUnitId);
    rewardedAd->OnAdLoaded.add(
        [this](cin::RewardedAd* s, const cin::EventArgs& a) { onAdLoaded(s, a); });
    rewardedAd->OnAdFailedToLoad.add(
        [this](cin::RewardedAd* s, const cin::AdErrorEventArgs& a) { onAdFailedToLoad(s, a); });
    rewardedAd->OnAdOpening.add(
        [this](cin::RewardedAd* s, const cin::EventArgs& a) { onAdOpening(s, a); });
    rewardedAd->OnAdFailedToShow.add(
        [this](cin::RewardedAd* s, const cin::AdErrorEventArgs& a) { onAdFailedToShow(s, a); });
    rewardedAd->OnUserEarnedReward.add(
        [this](cin::RewardedAd* s, const cin::Reward& a) { onRewardEarned(s, a); });
    rewardedAd->OnAdClosed.add(
        [this](cin::RewardedAd* s, const cin::EventArgs& a) { onAdClosed(s, a); });
    rewardedAd->LoadAd(makeAdRequest());
}

cin::AdRequest AdManager::makeAdRequest() {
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
    adPurpose = purpose;
    rewardedAd->Show();
    return true;
}

void AdManager::showNoAdPopUp() {
    cin::log::write("Rewarded ad is not ready yet");
    if (cin::Object* popup = noAdPopUp.get()) popup->setActive(true);
}

void AdManager::showHintAdvert() {
    if (showIfLoaded(1)) return;
    showNoAdPopUp();
    // A request that finds no advert forgets the pending gallery wallpapers, as Shop does for
    // the lock buttons; the hint flag stays set for a later hint.
    GalleryLocks::dropPending();
}

void AdManager::showWallpaperAdvert() {
    if (showIfLoaded(2)) return;
    showNoAdPopUp();
    if (WallpaperUnlocker* unlocker = WallpaperUnlocker::current.get()) unlocker->dropPending();
}

void AdManager::onAdLoaded(cin::RewardedAd*, const cin::EventArgs&) {
    cin::log::write("HandleRewardedAdLoaded event received");
}

void AdManager::onAdFailedToLoad(cin::RewardedAd*, const cin::AdErrorEventArgs& args) {
    cin::log::write("HandleRewardedAdFailedToLoad event received with message: " + args.Message);
}

void AdManager::onAdOpening(cin::RewardedAd*, const cin::EventArgs&) {
    cin::log::write("HandleRewardedAdOpening event received");
}

void AdManager::onAdFailedToShow(cin::RewardedAd*, const cin::AdErrorEventArgs& args) {
    cin::log::write("HandleRewardedAdFailedToShow event received with message: " + args.Message);
}

void AdManager::onRewardEarned(cin::RewardedAd*, const cin::Reward& args) {
    cin::log::write("HandleRewardedAdRewarded event received for " + numberText(args.Amount) + " " +
                    args.Type);
    if (adPurpose != 1) {
        if (WallpaperUnlocker* unlocker = WallpaperUnlocker::current.get())
            unlocker->storePendingUnlocks();
        return;
    }
    if (GameManager* game = gameManager.get()) {
        if (!GameManager::hintAdvertPending) return;
        game->showHint();
        GameManager::hintAdvertPending = false;
        return;
    }
    // No game screen here: a hint-purpose advert off the game screen was asked for by the
    // gallery, whose pending wallpapers take the reward; a pending hint waits for a later one.
    GalleryLocks::rewardPending();
}

void AdManager::onAdClosed(cin::RewardedAd*, const cin::EventArgs&) {
    cin::log::write("HandleRewardedAdClosed event received");
    loadRewardedAd();
}
