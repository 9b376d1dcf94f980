// Stores the number of the twenty-wallpaper set's toggle that is on under "toggleOn", every frame.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class WallpaperToggleRecorder : public cin::Behaviour {
  public:
    // At index 0 … 19: the toggle of wallpaper 1 … 20.
    std::array<cin::Ref<cin::Toggle>, 20> toggles;

    void onUpdate() override { storeToggleOn(); }

    void storeToggleOn();
};
