// The wallpaper shop's advert objects: the manager and its notice, the unlocker behind the lock
// buttons of the backgrounds, the unlocks applied every frame, and the gallery's own locks.
#include <array>

#include "ads/AdManager.h"
#include "ads/GalleryLocks.h"
#include "ads/StoredUnlocks.h"
#include "ads/WallpaperUnlocker.h"
#include "platform/build.h"
#include "scenes/NoAdPopUp.h"
#include "scenes/ShopLayout.h"

namespace cin {

namespace {

// The handlers each lock button is bound to, wallpaper N at index N - 1.
constexpr std::array<void (WallpaperUnlocker::*)(), 20> kLockHandlers{
    &WallpaperUnlocker::askToUnlock1,  &WallpaperUnlocker::askToUnlock2,
    &WallpaperUnlocker::askToUnlock3,  &WallpaperUnlocker::askToUnlock4,
    &WallpaperUnlocker::askToUnlock5,  &WallpaperUnlocker::askToUnlock6,
    &WallpaperUnlocker::askToUnlock7,  &WallpaperUnlocker::askToUnlock8,
    &WallpaperUnlocker::askToUnlock9,  &WallpaperUnlocker::askToUnlock10,
    &WallpaperUnlocker::askToUnlock11, &WallpaperUnlocker::askToUnlock12,
    &WallpaperUnlocker::askToUnlock13, &WallpaperUnlocker::askToUnlock14,
    &WallpaperUnlocker::askToUnlock15, &WallpaperUnlocker::askToUnlock16,
    &WallpaperUnlocker::askToUnlock17, &WallpaperUnlocker::askToUnlock18,
    &WallpaperUnlocker::askToUnlock19, &WallpaperUnlocker::askToUnlock20,
};
// The gallery's counterpart of the table above, in the same order: the lock at index 4 belongs to
// wallpaper 5 and gets askForAdvert5. Its 16 entries match the size of ShopLayout::galleryLocks,
// whose loop indexes this table without a check, so the two must change together.
constexpr std::array<void (GalleryLocks::*)(), 16> kGalleryHandlers{
    &GalleryLocks::askForAdvert1,  &GalleryLocks::askForAdvert2,  &GalleryLocks::askForAdvert3,
    &GalleryLocks::askForAdvert4,  &GalleryLocks::askForAdvert5,  &GalleryLocks::askForAdvert6,
    &GalleryLocks::askForAdvert7,  &GalleryLocks::askForAdvert8,  &GalleryLocks::askForAdvert9,
    &GalleryLocks::askForAdvert10, &GalleryLocks::askForAdvert11, &GalleryLocks::askForAdvert12,
    &GalleryLocks::askForAdvert13, &GalleryLocks::askForAdvert14, &GalleryLocks::askForAdvert15,
    &GalleryLocks::askForAdvert16,
};

// Adds `handler` to the control's click event. A null control, or one without a Button, is passed
// over silently and gets no handler.
template <class T>
void bind(Object* control, Ref<T> target, void (T::*handler)()) {
    if (auto* button = control ? control->get<Button>() : nullptr)
        button->onClick.add([target, handler] {
            // The reference is resolved at each press, not once when binding, so a press does
            // nothing if the target can no longer be reached.
            if (T* t = target.get()) (t->*handler)();
        });
}

}  // namespace

// Call this after both wallpaper sections are built: the loops copy the pointers `shop` holds at
// that moment, and a slot still null would leave its lock without a handler.
void addShopAds(ShopLayout& shop) {
    Object* canvas = shop.parts.canvas;
    auto* manager = build::node("AdManager", canvas, {0, 0})->add<AdManager>();
    // The notice goes on the popups canvas, which the shop screen creates at order 10 against the
    // main canvas's 0. Both unlockers below share this one manager.
    manager->noAdPopUp = addNoAdPopUp(shop.parts.popups);

    auto* unlocker = build::node("Image_Unlocker", canvas, {0, 0})->add<WallpaperUnlocker>();
    unlocker->adManager = manager;
    auto* applier = build::node("adbd", canvas, {0, 0})->add<StoredUnlocks>();
    for (size_t i = 0; i < shop.lockButtons.size(); ++i) {
        // The pointer is wrapped in a Ref by hand because template deduction does not apply that
        // conversion.
        bind(shop.lockButtons[i], Ref<WallpaperUnlocker>(unlocker), kLockHandlers[i]);
        applier->lockButtons[i] = shop.lockButtons[i];
        // This takes the cover object that gets shown or hidden, not the Toggle component in
        // `shop.toggles`.
        applier->toggles[i] = shop.toggleObjects[i];
    }

    auto* gallery = build::node("Img", canvas, {0, 0})->add<GalleryLocks>();
    gallery->adManager = manager;
    for (size_t i = 0; i < shop.galleryLocks.size(); ++i) {
        bind(shop.galleryLocks[i], Ref<GalleryLocks>(gallery), kGalleryHandlers[i]);
        // The gallery chooser holds these same lock and toggle objects, so a change of their
        // active state here is seen there too.
        gallery->locks[i] = shop.galleryLocks[i];
        gallery->toggles[i] = shop.galleryToggles[i];
    }
}

}  // namespace cin
