// A panel that a control shows and hides; its screen ends the application on the back key.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"

class PanelToggle : public cin::Behaviour {
  public:
    cin::ObjectRef panel;

    void onUpdate() override;
    // Shows or hides Panel; does nothing when it is not set.
    void togglePanelIfSet();
    // Shows or hides Panel, which must be set.
    void togglePanel();
};
