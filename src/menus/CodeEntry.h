// The level chooser's "Play a code": a code copied from a message is pasted from the clipboard
// and its board opened, or the reason it is refused shown.
#pragma once

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/ui.h"

class CodeEntry : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::ObjectRef panel;
    cin::Ref<cin::Text> message;  // what to do, or why the pasted text is no code

    static constexpr const char* kHowTo = "Copy a board's code, then paste it here.";

    void onStart() override;

    // Handlers of the panel's controls.
    void open();
    void close();
    // Reads the clipboard: a code opens its board on the game screen.
    void pasteCode();
};
