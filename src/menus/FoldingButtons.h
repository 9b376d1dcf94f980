// A small button group: the main button turns and its two companions slide out or back.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"

class FoldingButtons : public cin::Behaviour {
  public:
    cin::ObjectRef adButton;
    cin::ObjectRef soundButton;
    cin::ObjectRef mainButton;

    // Opens the group when closed, closes it when open (as far as the main button has turned).
    void toggleOpen();
};
