// The wallpaper unlocks in the store: a wallpaper is unlocked while its key holds exactly 1, and
// an unlock always writes 1, so any other stored value keeps it locked.
#include <array>
#include <string>

#include "model/StoreKeys.h"
#include "model/StoreMapping.h"

namespace model::store {

namespace {

constexpr int kUnlocked = 1;

// The keys of a set, wallpaper N at index N - 1, built once: the shop reads them every frame.
template <int Count>
std::array<std::string, Count> setKeys(std::string (*key)(int)) {
    std::array<std::string, Count> k;
    for (int n = 1; n <= Count; ++n) k[size_t(n - 1)] = key(n);
    return k;
}
const std::array<std::string, kBackgroundCount>& backgroundKeys() {
    static const auto k = setKeys<kBackgroundCount>(keys::lockButtonKey);
    return k;
}
const std::array<std::string, kGalleryCount>& galleryKeys() {
    static const auto k = setKeys<kGalleryCount>(keys::adLockKey);
    return k;
}

}  // namespace

WallpaperUnlocks readUnlocks(const KeyValueStore& s) {
    WallpaperUnlocks u;
    for (size_t i = 0; i < u.backgrounds.size(); ++i)
        u.backgrounds[i] = s.getInt(backgroundKeys()[i], 0) == kUnlocked;
    for (size_t i = 0; i < u.gallery.size(); ++i)
        u.gallery[i] = s.getInt(galleryKeys()[i], 0) == kUnlocked;
    return u;
}

void storeBackgroundUnlock(KeyValueStore& s, int n) {
    if (n >= 1 && n <= kBackgroundCount) s.setInt(backgroundKeys()[size_t(n - 1)], kUnlocked);
}

void storeGalleryUnlock(KeyValueStore& s, int n) {
    if (n >= 1 && n <= kGalleryCount) s.setInt(galleryKeys()[size_t(n - 1)], kUnlocked);
}

}  // namespace model::store
