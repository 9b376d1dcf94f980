// Press feedback for a control: it shrinks a little while pressed.
#pragma once

#include "platform/behaviour.h"

class ButtonClickEvent : public cin::Behaviour {
  public:
    void onUpdate() override;
};
