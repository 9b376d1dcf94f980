// The twenty-wallpaper set's unlocks, read from the store every frame.
#include "ads/StoredUnlocks.h"

#include "model/StoreMapping.h"
#include "platform/scene.h"
#include "state/GameStore.h"

// Each call takes one snapshot of the stored unlocks and walks it by index, so entry i, lock
// button i and toggle i belong to wallpaper i + 1. Null references are skipped.
void StoredUnlocks::applyUnlocks() {
    const model::WallpaperUnlocks unlocks = model::store::readUnlocks(game_store::preferences());
    for (size_t i = 0; i < unlocks.backgrounds.size(); ++i) {
        if (!unlocks.backgrounds[i]) continue;
        if (cin::Object* lock = lockButtons[i].get()) cin::scene::destroy(lock);
        if (cin::Object* toggle = toggles[i].get()) toggle->setActive(true);
    }
}
