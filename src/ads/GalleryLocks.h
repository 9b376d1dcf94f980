// The sixteen gallery wallpapers' own lock state: "AdLock1" … "AdLock16", an advert request
// per wallpaper, and the unlock an earned reward brings.
#pragma once

#include <array>

#include "model/Unlocks.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

class AdManager;

class GalleryLocks : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::Ref<AdManager> adManager;
    // Wallpaper N's lock object and toggle object at index N - 1.
    std::array<cin::ObjectRef, model::kGalleryCount> locks;
    std::array<cin::ObjectRef, model::kGalleryCount> toggles;

    // Wallpapers whose advert has been asked for and whose reward has not come yet. They live
    // with the gallery, so they are forgotten when the gallery opens again.
    model::PendingUnlocks<model::kGalleryCount> pending;

    void onStart() override;

    // Advert requests of wallpapers 1 to 16 (hint-purpose requests to `adManager`).
    void askForAdvert1() { play(1); }
    void askForAdvert2() { play(2); }
    void askForAdvert3() { play(3); }
    void askForAdvert4() { play(4); }
    void askForAdvert5() { play(5); }
    void askForAdvert6() { play(6); }
    void askForAdvert7() { play(7); }
    void askForAdvert8() { play(8); }
    void askForAdvert9() { play(9); }
    void askForAdvert10() { play(10); }
    void askForAdvert11() { play(11); }
    void askForAdvert12() { play(12); }
    void askForAdvert13() { play(13); }
    void askForAdvert14() { play(14); }
    void askForAdvert15() { play(15); }
    void askForAdvert16() { play(16); }

    // Store and show the unlock of wallpaper N.
    void unlockWallpaper1() { reward(1); }
    void unlockWallpaper2() { reward(2); }
    void unlockWallpaper3() { reward(3); }
    void unlockWallpaper4() { reward(4); }
    void unlockWallpaper5() { reward(5); }
    void unlockWallpaper6() { reward(6); }
    void unlockWallpaper7() { reward(7); }
    void unlockWallpaper8() { reward(8); }
    void unlockWallpaper9() { reward(9); }
    void unlockWallpaper10() { reward(10); }
    void unlockWallpaper11() { reward(11); }
    void unlockWallpaper12() { reward(12); }
    void unlockWallpaper13() { reward(13); }
    void unlockWallpaper14() { reward(14); }
    void unlockWallpaper15() { reward(15); }
    void unlockWallpaper16() { reward(16); }

    // Hands an earned reward to every pending wallpaper: each is stored and shown unlocked.
    void rewardPending();
    // Forgets every pending wallpaper (a request found no advert).
    void dropPending() { pending.drop(); }

  private:
    void play(int n);
    void reward(int n);
};
