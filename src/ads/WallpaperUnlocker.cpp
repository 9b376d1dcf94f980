// The twenty-wallpaper set's pending requests and the unlocks they earn.
#include "ads/WallpaperUnlocker.h"

#include "ads/AdManager.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "wallpapers/WallpaperKeys.h"

// A press travels from ask() to the advert manager, and the pending flags carry the wallpaper's
// number until storePendingUnlocks() or dropPending() ends the wait. Nothing here touches the
// screen; the result is only a stored value.
cin::Ref<WallpaperUnlocker> WallpaperUnlocker::current;

void WallpaperUnlocker::onStart() {
    cin::scene::keepSingle(current, this);
}

void WallpaperUnlocker::ask(int n) {
    pending[n - 1] = true;
    showAdvert();
}

void WallpaperUnlocker::showAdvert() {
    if (AdManager* manager = AdManager::current.get()) manager->showWallpaperAdvert();
}

void WallpaperUnlocker::storePendingUnlocks() {
    static const auto keys = wallpaper_keys::numbered<20>("lockbutton_");
    for (size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i]) continue;
        cin::Preferences::SetInt(keys[i], 1);
        // Cleared once stored, so a later reward writes only wallpapers requested since.
        pending[i] = false;
    }
}

void WallpaperUnlocker::dropPending() {
    pending.fill(false);
}
