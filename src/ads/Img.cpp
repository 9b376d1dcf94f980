// The gallery wallpapers' unlocks: shown from the store before the first frame, asked for by
// advert, and stored when the reward for a pending wallpaper arrives.
#include "ads/Img.h"

#include <string>

#include "ads/AdManager.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "wallpapers/WallpaperKeys.h"

namespace {
// Keeps two records of a wallpaper: a static flag while its advert is outstanding, and a stored 1
// once it is earned. play(n) sets the flag, rewardPending() turns each set flag into a call of the
// matching Ad_Reward handler, and reward(n) writes the store and updates the objects. onStart()
// reads only the store, after clearing the flags.
const std::array<std::string, 16>& keys() {
    static const auto k = wallpaper_keys::numbered<16>("AdLock");
    return k;
}
using Handler = void (Img::*)();
// Ad_Reward1 … Ad_Reward16, for the reward route.
constexpr std::array<Handler, 16> kRewards{
    &Img::Ad_Reward1,  &Img::Ad_Reward2,  &Img::Ad_Reward3,  &Img::Ad_Reward4,
    &Img::Ad_Reward5,  &Img::Ad_Reward6,  &Img::Ad_Reward7,  &Img::Ad_Reward8,
    &Img::Ad_Reward9,  &Img::Ad_Reward10, &Img::Ad_Reward11, &Img::Ad_Reward12,
    &Img::Ad_Reward13, &Img::Ad_Reward14, &Img::Ad_Reward15, &Img::Ad_Reward16,
};
}  // namespace

std::array<bool, 16> Img::I{};

void Img::onStart() {
    // Must come before any new request, since the array is shared by all instances and may still
    // hold marks from an earlier gallery.
    I.fill(false);
    for (int n = 1; n <= 16; ++n) {
        if (cin::Preferences::GetInt(keys()[n - 1], 0) == 1) {
            if (cin::Object* lock = Lock[n - 1].get()) cin::scene::destroy(lock);
            if (cin::Object* toggle = Tgl[n - 1].get()) toggle->setActive(true);
        } else if (n == 1) {
            cin::log::write("image 1 to be unlocked");
        } else {
            cin::log::write("Image " + std::to_string(n) + " is not Selected");
        }
    }
}

void Img::play(int n) {
    I[n - 1] = true;
    if (AdManager* manager = Adm.get()) manager->ShowRewardedAd();
}

void Img::reward(int n) {
    // The unlock is stored whether or not the lock and toggle objects exist; onStart() can then
    // show it later.
    cin::Preferences::SetInt(keys()[n - 1], 1);
    if (cin::Object* lock = Lock[n - 1].get()) cin::scene::destroy(lock);
    if (cin::Object* toggle = Tgl[n - 1].get()) toggle->setActive(true);
}

void Img::rewardPending() {
    Img* gallery = cin::scene::findFirst<Img>();
    if (!gallery) return;
    for (int n = 1; n <= 16; ++n) {
        if (!I[n - 1]) continue;
        // Cleared first, so a second reward does not find the same request again.
        I[n - 1] = false;
        (gallery->*kRewards[n - 1])();
    }
}

void Img::dropPending() {
    I.fill(false);
}
