// The gallery wallpapers' unlocks: shown from the store before the first frame, asked for by
// advert, and stored when the reward for a pending wallpaper arrives.
#include "ads/GalleryLocks.h"

#include <string>

#include "ads/AdManager.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "wallpapers/WallpaperKeys.h"

namespace {
// A request and its reward meet through the static pending flags alone. play(n) raises one and
// asks for an advert; rewardPending() later lowers it and runs that wallpaper's unlock, or
// dropPending() gives all of them up. The unlock itself lives in the preference store, from which
// onStart() rebuilds the locks and toggles. Wallpapers are numbered 1 to 16 throughout, so arrays
// are read at n - 1.
const std::array<std::string, 16>& keys() {
    static const auto k = wallpaper_keys::numbered<16>("AdLock");
    return k;
}
using Handler = void (GalleryLocks::*)();
// Ad_Reward1 … Ad_Reward16, for the reward route.
constexpr std::array<Handler, 16> kRewards{
    &GalleryLocks::unlockWallpaper1,  &GalleryLocks::unlockWallpaper2,
    &GalleryLocks::unlockWallpaper3,  &GalleryLocks::unlockWallpaper4,
    &GalleryLocks::unlockWallpaper5,  &GalleryLocks::unlockWallpaper6,
    &GalleryLocks::unlockWallpaper7,  &GalleryLocks::unlockWallpaper8,
    &GalleryLocks::unlockWallpaper9,  &GalleryLocks::unlockWallpaper10,
    &GalleryLocks::unlockWallpaper11, &GalleryLocks::unlockWallpaper12,
    &GalleryLocks::unlockWallpaper13, &GalleryLocks::unlockWallpaper14,
    &GalleryLocks::unlockWallpaper15, &GalleryLocks::unlockWallpaper16,
};
}  // namespace

std::array<bool, 16> GalleryLocks::pending{};

void GalleryLocks::onStart() {
    // The flags are static and outlive a gallery object, so a request left over from an earlier
    // gallery would otherwise be paid by the next reward.
    pending.fill(false);
    for (int n = 1; n <= 16; ++n) {
        if (cin::Preferences::GetInt(keys()[n - 1], 0) == 1) {
            if (cin::Object* lock = locks[n - 1].get()) cin::scene::destroy(lock);
            if (cin::Object* toggle = toggles[n - 1].get()) toggle->setActive(true);
        } else if (n == 1) {
            cin::log::write("image 1 to be unlocked");
        } else {
            cin::log::write("Image " + std::to_string(n) + " is not Selected");
        }
    }
}

void GalleryLocks::play(int n) {
    // Raised before the request, so that a dropPending() made while the request runs clears this
    // flag too.
    pending[n - 1] = true;
    if (AdManager* manager = adManager.get()) manager->showHintAdvert();
}

void GalleryLocks::reward(int n) {
    cin::Preferences::SetInt(keys()[n - 1], 1);
    if (cin::Object* lock = locks[n - 1].get()) cin::scene::destroy(lock);
    if (cin::Object* toggle = toggles[n - 1].get()) toggle->setActive(true);
}

void GalleryLocks::rewardPending() {
    GalleryLocks* gallery = cin::scene::findFirst<GalleryLocks>();
    if (!gallery) return;
    for (int n = 1; n <= 16; ++n) {
        if (!pending[n - 1]) continue;
        // Lowered before the handler runs, so one request is paid once. With 3 and 7 pending,
        // kRewards[2] and then kRewards[6] are called.
        pending[n - 1] = false;
        (gallery->*kRewards[n - 1])();
    }
}

void GalleryLocks::dropPending() {
    pending.fill(false);
}
