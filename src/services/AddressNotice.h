// The notice shown when the desktop could not open an address (no browser, no mail program,
// an address the opener refused): the address, a Copy button and OK.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace cin {

class AddressNotice : public Behaviour {
  public:
    static constexpr const char* kName = "AddressNotice";

    // Shows the notice above the game, or points the one already shown at `url`.
    static AddressNotice* open(const std::string& url);

    const std::string& address() const { return url_; }
    // Puts the address on the clipboard and says so on the button.
    void copy();
    void close();
    // The back key closes the notice, as OK does.
    void onUpdate() override;

  private:
    void show(const std::string& url);

    std::string url_;
    Ref<Text> addressText_;
    Ref<Text> copyCaption_;
};

}  // namespace cin
