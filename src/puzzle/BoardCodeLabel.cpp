// Shows the code of the board in play and copies it on a click or the C key.
#include "puzzle/BoardCodeLabel.h"

#include "platform/clipboard.h"
#include "platform/input.h"
#include "puzzle/GameManager.h"

void BoardCodeLabel::onUpdate() {
    // C alone: Ctrl+C belongs to the desktop's own shortcuts.
    if (cin::input::keyDown(cin::Key::C) && !cin::input::modifiers().ctrl) copyCode();
    cin::Text* t = text.get();
    if (!t || confirming_) return;
    // The controller makes its board as the screen starts, so the text follows it.
    const GameManager* gm = board.get();
    static const std::optional<std::string> kNone;
    const std::optional<std::string>& code = gm ? gm->board().code : kNone;
    if (shown_ && code == shownFor_) return;
    shown_ = true;
    shownFor_ = code;
    t->text = code ? "Code " + *code : std::string();
}

void BoardCodeLabel::copyCode() {
    const GameManager* gm = board.get();
    if (!gm || !gm->board().code) return;
    cin::clipboard::setText(*gm->board().code);
    if (cin::Text* t = text.get()) t->text = "Copied";
    confirming_ = true;
    shown_ = false;  // the code comes back once "Copied" has been read
    invoke([this] { confirming_ = false; }, kConfirmSeconds);
}
