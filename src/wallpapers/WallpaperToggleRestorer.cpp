// The restore goes through the toggle's setter, so its listeners and its group hear of it.
#include "wallpapers/WallpaperToggleRestorer.h"

#include "model/StoreKeys.h"
#include "platform/preferences.h"

void WallpaperToggleRestorer::restoreStoredToggle() {
    for (int n = 1; n <= 20; ++n) restoreIfStored(n);
}

void WallpaperToggleRestorer::restoreIfStored(int n) {
    if (cin::Preferences::GetInt(model::keys::kToggleOn, 0) != n) return;
    if (cin::Toggle* t = toggles[n - 1].get()) t->setIsOn(true);
}
