// The gallery wallpapers' unlocks: shown from the store before the first frame, asked for by
// advert, and stored when the reward for a pending wallpaper arrives.
#include "ads/GalleryLocks.h"

#include <string>

#include "ads/AdManager.h"
#include "model/StoreMapping.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "state/GameStore.h"

namespace {
using Handler = void (GalleryLocks::*)();
// unlockWallpaper1 … unlockWallpaper16, through which a reward reaches wallpaper N.
constexpr std::array<Handler, model::kGalleryCount> kRewards{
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

void GalleryLocks::onStart() {
    const model::WallpaperUnlocks unlocks = model::store::readUnlocks(game_store::preferences());
    for (int n = 1; n <= model::kGalleryCount; ++n) {
        if (unlocks.gallery[size_t(n - 1)]) {
            if (cin::Object* lock = locks[size_t(n - 1)].get()) cin::scene::destroy(lock);
            if (cin::Object* toggle = toggles[size_t(n - 1)].get()) toggle->setActive(true);
        } else if (n == 1) {
            cin::log::write("image 1 to be unlocked");
        } else {
            cin::log::write("Image " + std::to_string(n) + " is not Selected");
        }
    }
}

void GalleryLocks::play(int n) {
    pending.ask(n);
    AdManager* manager = adManager.get();
    if (!manager) return;
    // The gallery's adverts are hint-purpose requests whose reward comes back here.
    const cin::Ref<GalleryLocks> self(this);
    manager->showRewardedAdvert(
        AdvertPurpose::Hint,
        [self] {
            if (GalleryLocks* gallery = self.get()) gallery->rewardPending();
        },
        [self] {
            if (GalleryLocks* gallery = self.get()) gallery->dropPending();
        });
}

void GalleryLocks::reward(int n) {
    model::store::storeGalleryUnlock(game_store::preferences(), n);
    if (cin::Object* lock = locks[size_t(n - 1)].get()) cin::scene::destroy(lock);
    if (cin::Object* toggle = toggles[size_t(n - 1)].get()) toggle->setActive(true);
}

void GalleryLocks::rewardPending() {
    for (int n : pending.take()) (this->*kRewards[size_t(n - 1)])();
}
