// A panel that a control shows and hides; its screen ends the application on the back key.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"

class shop_panel : public cin::Behaviour {
  public:
    cin::ObjectRef Panel;

    void onUpdate() override;
    // Shows or hides Panel; does nothing when it is not set.
    void open_panel();
    // Shows or hides Panel, which must be set.
    void panelToggle();
};
