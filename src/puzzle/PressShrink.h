// Press feedback for a control: it shrinks a little while pressed.
#pragma once

#include "platform/behaviour.h"

class PressShrink : public cin::Behaviour {
  public:
    void onUpdate() override;
};
