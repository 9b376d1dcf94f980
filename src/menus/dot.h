// A small button group: the main button turns and its two companions slide out or back.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"

class dot : public cin::Behaviour {
  public:
    cin::ObjectRef adButton;
    cin::ObjectRef SoundButton;
    cin::ObjectRef MainButton;

    // Opens the group when closed, closes it when open (as far as the main button has turned).
    void openButtons();
};
