// The twenty-wallpaper set's pending requests and the unlocks they earn.
#include "ads/WallpaperUnlocker.h"

#include "ads/AdManager.h"
#include "model/StoreMapping.h"
#include "platform/scene.h"
#include "state/GameStore.h"

// A lock button press runs ask, which marks the wallpaper pending and then requests an advert. One
// callback stores every pending unlock, the other drops them all.
cin::Ref<WallpaperUnlocker> WallpaperUnlocker::current;

void WallpaperUnlocker::onStart() {
    cin::scene::keepSingle(current, this);
}

void WallpaperUnlocker::ask(int n) {
    // Marked before the request, so that the reward finds n pending however soon the callback
    // runs.
    pending.ask(n);
    showAdvert();
}

void WallpaperUnlocker::showAdvert() {
    AdManager* manager = adManager.get();
    if (!manager) return;
    const cin::Ref<WallpaperUnlocker> self(this);
    manager->showRewardedAdvert(
        AdvertPurpose::Wallpaper,
        [self] {
            if (WallpaperUnlocker* unlocker = self.get()) unlocker->storePendingUnlocks();
        },
        [self] {
            if (WallpaperUnlocker* unlocker = self.get()) unlocker->dropPending();
        });
}

void WallpaperUnlocker::storePendingUnlocks() {
    for (int n : pending.take()) model::store::storeBackgroundUnlock(game_store::preferences(), n);
}
