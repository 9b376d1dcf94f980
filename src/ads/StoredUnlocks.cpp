// The twenty-wallpaper set's unlocks, read from the store every frame.
#include "ads/StoredUnlocks.h"

#include "platform/preferences.h"
#include "platform/scene.h"
#include "wallpapers/WallpaperKeys.h"

// Polls the store instead of waiting for a signal, so an unlock written elsewhere appears on the
// next update; each object is null-checked because this repeats for wallpapers already unlocked.
void StoredUnlocks::applyUnlocks() {
    static const auto keys = wallpaper_keys::numbered<20>("lockbutton_");
    for (size_t i = 0; i < keys.size(); ++i) {
        if (cin::Preferences::GetInt(keys[i], 0) != 1) continue;
        if (cin::Object* lock = lockButtons[i].get()) cin::scene::destroy(lock);
        if (cin::Object* toggle = toggles[i].get()) toggle->setActive(true);
    }
}
