// The game screen's clock: the time the board has been played, as the statistics count it
// ("3:12"); it stands still while paused, and is hidden when the "ShowClock" setting is off.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class GameManager;

class PlayClock : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::Ref<GameManager> gm;
    cin::Ref<cin::Text> text;

    static constexpr const char* kName = "PlayClock";

    void onStart() override;
    void onUpdate() override;

  private:
    double shownSeconds_ = -1;  // the whole seconds on show; the text is made when they change
};
