// The background follows "toggleOn": at screen start everywhere, every frame in the shop.
#include "wallpapers/WallpaperBackground.h"

#include "model/StoreKeys.h"
#include "platform/preferences.h"
#include "platform/scene.h"

namespace {
constexpr int kShopScreen = 4;
}

void WallpaperBackground::onStart() {
    applyStoredWallpaper();
}

void WallpaperBackground::onUpdate() {
    if (cin::scene::activeIndex() == kShopScreen) applyStoredWallpaper();
}

void WallpaperBackground::applyStoredWallpaper() {
    const int n = cin::Preferences::GetInt(model::keys::kToggleOn, 0);
    if (n < 1 || n > 20) return;
    if (cin::Image* st = image.get()) st->picture = wallpapers[n - 1];
}
