// The pause: a cover in front of the whole game screen that hides the board and stops its
// clock; P, Space, Return, Escape or a click on it goes back to the board.
#pragma once

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

class GameManager;

class PauseCover : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::Ref<GameManager> gm;

    static constexpr const char* kName = "PauseCover";

    // Makes `cover` the pause of `gm`'s board: hidden until paused, holding the keys while
    // shown. Call it while the screen is being built.
    static PauseCover* addTo(cin::Object* cover, GameManager* gm);

    void onUpdate() override;

    void pause();
    void resume();
    bool paused() const;
};
