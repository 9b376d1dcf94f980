// An On / Off switch of the settings card that shows and stores one integer setting (1 or 0).
#pragma once

#include <cstdint>
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class StoredSwitch : public cin::Behaviour {
  public:
    // --- set by the screen layout: the two halves of the switch, in one group, and the setting
    cin::Ref<cin::Toggle> on;
    cin::Ref<cin::Toggle> off;
    std::string key;
    int32_t whenAbsent = 0;  // what the setting is before the player first chooses

    void onStart() override;
    // Listeners of the two halves.
    void switchedOn();
    void switchedOff();

  private:
    bool showing_ = false;  // setting the halves from the store writes nothing back
};
