// The settings switch "Line patterns": stores 1 or 0 under "LinePatterns".
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class LinePatternSwitch : public cin::Behaviour {
  public:
    // --- set by the screen layout: the two halves of the switch, in one group
    cin::Ref<cin::Toggle> on;
    cin::Ref<cin::Toggle> off;

    void onStart() override;
    // Listeners of the two halves.
    void switchedOn();
    void switchedOff();

  private:
    bool showing_ = false;  // setting the halves from the store writes nothing back
};
