// The advert manager: start-up, show requests, the SDK's six events and the reward's return to
// its requester.
#include "ads/AdManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/log.h"
#include "platform/log_excerpt.h"
#include "platform/scene.h"
#include "settings.h"

namespace {
// A double as the shortest text that reads back as the same number ("1", "2.5", "1e+21").
std::string numberText(double v) {
    // What std::to_chars gives (which not every standard library has for floating point): the
    // fewest significant digits that read back exactly, written plainly or with an exponent,
    // whichever is shorter, plainly on a tie.
    char sci[40];
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, v);
        if (std::strtod(sci, nullptr) == v) break;
    }
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, v);
    const char* e = std::strchr(sci, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    char fixed[400];
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), v);
    return std::strlen(fixed) <= std::strlen(sci) ? fixed : sci;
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

void AdManager::showRewardedAdvert(AdvertPurpose purpose, std::function<void()> onReward,
                                   const std::function<void()>& onNoAdvert) {
    if (rewardedAd && rewardedAd->IsLoaded()) {
        adPurpose = static_cast<int32_t>(purpose);
        onReward_ = std::move(onReward);
        rewardedAd->Show();
        return;
    }
    showNoAdPopUp();
    if (onNoAdvert) onNoAdvert();
}

void AdManager::showNoAdPopUp() {
    cin::log::write("Rewarded ad is not ready yet");
    if (cin::Object* popup = noAdPopUp.get()) popup->setActive(true);
}

void AdManager::onAdLoaded(cin::RewardedAd*, const cin::EventArgs&) {
    cin::log::write("HandleRewardedAdLoaded event received");
}

void AdManager::onAdFailedToLoad(cin::RewardedAd*, const cin::AdErrorEventArgs& args) {
    cin::log::write("HandleRewardedAdFailedToLoad event received with message: " +
                    cin::log::excerpt(args.Message));
}

void AdManager::onAdOpening(cin::RewardedAd*, const cin::EventArgs&) {
    cin::log::write("HandleRewardedAdOpening event received");
}

void AdManager::onAdFailedToShow(cin::RewardedAd*, const cin::AdErrorEventArgs& args) {
    cin::log::write("HandleRewardedAdFailedToShow event received with message: " +
                    cin::log::excerpt(args.Message));
}

void AdManager::onRewardEarned(cin::RewardedAd*, const cin::Reward& args) {
    cin::log::write("HandleRewardedAdRewarded event received for " + numberText(args.Amount) + " " +
                    args.Type);
    // A copy: the handler may ask for the next advert, which replaces the kept one.
    if (const std::function<void()> reward = onReward_) reward();
}

void AdManager::onAdClosed(cin::RewardedAd*, const cin::EventArgs&) {
    cin::log::write("HandleRewardedAdClosed event received");
    loadRewardedAd();
}
