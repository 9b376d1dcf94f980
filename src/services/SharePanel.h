// The desktop share sheet: the subject and text, "Copy text", "Email" and "Close".
#pragma once

#include <functional>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/share.h"
#include "platform/ui.h"

namespace cin {

class SharePanel : public Behaviour {
  public:
    // The back key leaves the overlay, as it would on a phone.
    void onUpdate() override;
    // Shows the sheet above the game; `closed` runs once when the player closes it.
    static SharePanel* open(const ShareContent& content, std::function<void()> closed);

    // Puts the text on the clipboard and says so on the button.
    void copy();
    // Opens a mail draft with the subject and the text.
    void email();
    void close();

  private:
    ShareContent content_;
    std::function<void()> closed_;
    Ref<Text> copyCaption_;
};

}  // namespace cin
