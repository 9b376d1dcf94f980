// The board's code shown small on the game screen, copied to the clipboard with a click on it or
// the C key, with a short "Copied" in its place.
#pragma once

#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class GameManager;

class BoardCodeLabel : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::Ref<GameManager> board;
    cin::Ref<cin::Text> text;

    static constexpr float kConfirmSeconds = 1.5f;

    void onUpdate() override;
    // The click and the key: the code to the clipboard, "Copied" shown for a moment.
    void copyCode();

  private:
    bool confirming_ = false;
    // The code on show ("Code " and it), so the text is made only when the board's changes.
    std::optional<std::string> shownFor_;
    bool shown_ = false;
};
