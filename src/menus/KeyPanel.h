// Opens a panel with a key (F1 for help, Ctrl+? for the keys) and closes it with the same key.
#pragma once

#include "platform/behaviour.h"
#include "platform/input.h"
#include "platform/ref.h"

class KeyPanel : public cin::Behaviour {
  public:
    // --- set by the screen layout: the panel (it holds the keys while shown) and its key
    cin::ObjectRef panel;
    cin::Key key = cin::Key::F1;
    bool ctrl = false;  // the key counts with Ctrl held, and only then

    void onUpdate() override;
};
