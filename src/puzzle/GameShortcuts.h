// The game screen's desktop shortcuts: Ctrl+N a new board, Ctrl+R restart, Ctrl+Z and
// Ctrl+Shift+Z undo and redo a find, P pause (as losing the window's focus does), Ctrl+Q quit.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"

class GameManager;
class PauseCover;

class GameShortcuts : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::Ref<GameManager> gm;
    cin::Ref<PauseCover> pause;

    void onUpdate() override;

  private:
    bool focusedLastFrame_ = true;
};
