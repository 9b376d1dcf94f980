// Escape on a popup in front runs the popup's own close action, and nothing beneath it.
#include "menus/ClosesOnEscape.h"

#include "platform/input.h"

void ClosesOnEscape::onUpdate() {
    if (cin::input::ownKeyDown(object(), cin::Key::Escape) && close_) close_();
}

namespace cin {

Object* closeOnEscape(Object* popup, std::function<void()> close) {
    if (!popup) return popup;
    popup->add<ClosesOnEscape>(std::move(close));
    input::takeKeys(popup);
    return popup;
}

}  // namespace cin
