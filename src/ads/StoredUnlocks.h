// Applies the stored unlocks of the twenty-wallpaper set to the shop, every frame.
#pragma once

#include <array>

#include "model/Unlocks.h"
#include "platform/behaviour.h"
#include "platform/object.h"

class StoredUnlocks : public cin::Behaviour {
  public:
    // --- set by the screen layout: wallpaper N's lock button and toggle object at index N - 1.
    std::array<cin::ObjectRef, model::kBackgroundCount> lockButtons;
    std::array<cin::ObjectRef, model::kBackgroundCount> toggles;

    void onUpdate() override { applyUnlocks(); }

    // For every unlocked wallpaper ("lockbutton_N" holds 1): removes its lock button and shows its
    // toggle.
    void applyUnlocks();
};
