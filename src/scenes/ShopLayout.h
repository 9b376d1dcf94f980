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
    // first members for `StoredUnlocks` (_ub1 … _ub20) and the controls for WallpaperUnlocker.pAd1
    // … pAd20; the toggle objects (_tog, _tog2 … _tog20) start hidden and each carries its
    // wallpaper's toggle, one of `toggles`, which form one toggle group.
    std::array<Object*, 20> lockButtons{};
    std::array<Object*, 20> toggleObjects{};
    std::array<Toggle*, 20> toggles{};

    // The sixteen-wallpaper set; wallpaper N at index N - 1. The lock objects (Lock1 … Lock16
    // of `Img`) are buttons for Img.Img_AdPlayer1 … Img_AdPlayer16; the toggle objects (Tgl1 …
    // Tgl16) start hidden. The chooser hides and shows the very same objects.
    std::array<Object*, 16> imgLocks{};
    std::array<Object*, 16> imgToggles{};
};

// The shop's advert controls: binds the lock controls to the unlockers.
void addShopAds(ShopLayout& shop);

}  // namespace cin
