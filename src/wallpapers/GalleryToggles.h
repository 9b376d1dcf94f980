// The sixteen-wallpaper set's toggles: a switched toggle shows its wallpaper and stores it under
// "bgTemp" and "setstatus"; "lockStatus", which the check marks follow, is kept level with it.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/picture.h"
#include "platform/ref.h"
#include "platform/ui.h"

class GalleryToggles : public cin::Behaviour {
  public:
    // The toggle of wallpaper i + 1 and the wallpaper itself at index i.
    std::array<cin::Ref<cin::Toggle>, 16> toggles;
    std::array<cin::Picture, 16> wallpapers;
    // Carries the image control that shows the wallpaper of the toggle switched on.
    cin::ObjectRef background;

    void onCreate() override { syncLockStatus(); }
    void onUpdate() override { syncLockStatus(); }

    // Value-change handler of the toggles in `toggles`.
    void onToggleChanged();
    // Copies "setstatus" to "lockStatus", saving the store at once for wallpapers 2 to 16.
    void syncLockStatus();
};
