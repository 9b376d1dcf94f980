// Applies the stored unlocks of the twenty-wallpaper set to the shop, every frame.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/object.h"

class StoredUnlocks : public cin::Behaviour {
  public:
    // --- set by the screen layout: wallpaper N's lock button and toggle object at index N - 1.
    std::array<cin::ObjectRef, 20> lockButtons;
    std::array<cin::ObjectRef, 20> toggles;

    void onUpdate() override { applyUnlocks(); }

    // For every wallpaper whose "lockbutton_N" is 1: removes its lock button, shows its toggle.
    void applyUnlocks();
};
