// The wallpaper shop's objects that other builders wire up: its screen parts, and for each
// wallpaper its lock control and the toggle object shown once it is unlocked.
#pragma once

#include <array>

#include "platform/object.h"
#include "platform/ui.h"
#include "scenes/ScreenParts.h"

namespace cin {

struct ShopLayout {
    ScreenParts parts;

    // The twenty-wallpaper set; wallpaper N at index N - 1. The lock buttons are the pairs'
    // first members for `StoredUnlocks` and the controls for WallpaperUnlocker::askToUnlock1 …
    // askToUnlock20; the toggle objects start hidden and each carries its
    // wallpaper's toggle, one of `toggles`, which form one toggle group.
    std::array<Object*, 20> lockButtons{};
    std::array<Object*, 20> toggleObjects{};
    std::array<Toggle*, 20> toggles{};

    // The sixteen-wallpaper set; wallpaper N at index N - 1. The lock objects are
    // buttons for GalleryLocks::askForAdvert1 … askForAdvert16; the toggle objects start hidden.
    // The chooser hides and shows the very same objects.
    std::array<Object*, 16> galleryLocks{};
    std::array<Object*, 16> galleryToggles{};
};

// The shop's advert controls: binds the lock controls to the unlockers.
void addShopAds(ShopLayout& shop);

}  // namespace cin
