// The question "Clear lines" asks while found lines are on the board: Return or the clear
// button clears them, Escape or the keep button keeps them.
#pragma once

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

class GameManager;
class KeyboardFocus;

class ClearLinesConfirm : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::Ref<GameManager> gm;

    static constexpr const char* kPopupName = "ClearLinesPopup";

    // Makes `popup` the question for `gm`'s board: hidden until asked, and holding the keys
    // while shown. Call it while the screen is being built.
    static ClearLinesConfirm* addTo(cin::Object* popup, GameManager* gm);

    void onUpdate() override;

    // Shows the question in front of the board (it takes the keys while shown).
    void ask();
    // Hides the question and clears the lines.
    void confirm();
    // Hides the question; the lines stay.
    void keep();

  private:
    cin::Ref<KeyboardFocus> focus_;
};
