// Switches the twenty-wallpaper set's stored toggle back on when the shop starts.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class WallpaperToggleRestorer : public cin::Behaviour {
  public:
    // At index 0 … 19: the toggle of wallpaper 1 … 20.
    std::array<cin::Ref<cin::Toggle>, 20> toggles;

    void onStart() override { restoreStoredToggle(); }

  private:
    void restoreStoredToggle();
    // Turns toggle N on when "toggleOn" holds N.
    void restoreIfStored(int n);
};
