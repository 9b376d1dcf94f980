// A tile's pointer report: the last tile the pointer entered is where a selection ends.
#pragma once

#include "platform/behaviour.h"

class MouseOver : public cin::Behaviour {
  public:
    void onPointerEnter() override;
};
