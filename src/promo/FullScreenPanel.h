// Sizes the more-games panel to the whole display.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"

class FullScreenPanel : public cin::Behaviour {
  public:
    cin::ObjectRef screenPanel;  // the panel that holds the screen, set in the screen layout

    // Sets `screenPanel` to the display's width by height, in layout units (one per pixel).
    void onStart() override;
};
