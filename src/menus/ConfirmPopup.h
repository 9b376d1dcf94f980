// A yes-or-no question in front of the screen: Return or its confirm button does what was
// asked, Escape or its keep button leaves everything as it is.
#pragma once

#include <functional>

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

class KeyboardFocus;

class ConfirmPopup : public cin::Behaviour {
  public:
    // What the confirmed question does.
    std::function<void()> onConfirm;

    // Makes `popup` the question: hidden until asked, and holding the keys while shown. Call it
    // while the screen is being built.
    static ConfirmPopup* addTo(cin::Object* popup, std::function<void()> onConfirm);

    void onUpdate() override;

    // Shows the question in front (it takes the keys while shown).
    void ask();
    bool asking() const;
    // Hides the question and does what it asked.
    void confirm();
    // Hides the question.
    void keep();

  private:
    cin::Ref<KeyboardFocus> focus_;
};
