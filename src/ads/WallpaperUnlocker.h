// The lock buttons of the twenty-wallpaper set: a press marks its wallpaper pending and asks
// for an advert; the earned reward stores the unlock of every pending wallpaper.
#pragma once

#include "model/Unlocks.h"
#include "platform/behaviour.h"
#include "platform/ref.h"

class AdManager;

class WallpaperUnlocker : public cin::Behaviour {
  public:
    // Wallpapers whose lock button was pressed and whose reward has not come yet.
    model::PendingUnlocks<model::kBackgroundCount> pending;
    // --- set by the screen layout: the manager the lock buttons ask for adverts.
    cin::Ref<AdManager> adManager;

    // The screen's first unlocker. A screen keeps a single unlocker: a later one removes its
    // own object while this one lives, and nothing else can tell it that another came first.
    static cin::Ref<WallpaperUnlocker> current;

    void onStart() override;

    // Handlers of the lock buttons of wallpapers 1 to 20.
    void askToUnlock1() { ask(1); }
    void askToUnlock2() { ask(2); }
    void askToUnlock3() { ask(3); }
    void askToUnlock4() { ask(4); }
    void askToUnlock5() { ask(5); }
    void askToUnlock6() { ask(6); }
    void askToUnlock7() { ask(7); }
    void askToUnlock8() { ask(8); }
    void askToUnlock9() { ask(9); }
    void askToUnlock10() { ask(10); }
    void askToUnlock11() { ask(11); }
    void askToUnlock12() { ask(12); }
    void askToUnlock13() { ask(13); }
    void askToUnlock14() { ask(14); }
    void askToUnlock15() { ask(15); }
    void askToUnlock16() { ask(16); }
    void askToUnlock17() { ask(17); }
    void askToUnlock18() { ask(18); }
    void askToUnlock19() { ask(19); }
    void askToUnlock20() { ask(20); }

    // Stores the unlock of every pending wallpaper, and none is pending any more.
    void storePendingUnlocks();
    // Drops every pending request.
    void dropPending() { pending.drop(); }

  private:
    void ask(int n);
    void showAdvert();
};
