// Running a screen's arrangement at the display's current size.
#include "scenes/Arrangement.h"

#include "platform/build.h"
#include "platform/screen.h"

namespace cin {

void Arrangement::apply(Vec2 display) {
    // Recorded even when arrange is empty, so onStart() can tell whether the display has changed
    // size since this call.
    placedFor_ = display;
    if (arrange) arrange(display);
}

void Arrangement::onStart() {
    // Without an earlier apply(), placedFor_ is still {0, 0}, so any real display size triggers
    // the first placement here.
    if (screen::size() != placedFor_) apply(screen::size());
}

void Arrangement::onScreenResize() {
    apply(screen::size());
}

void Arrangement::afterScreenResize() {
    // apply() does not run settle, so opening a screen goes through arrange alone.
    if (settle) settle(screen::size());
}

Arrangement* addArrangement(Object* canvas) {
    return build::node("Arrangement", canvas, {0, 0})->add<Arrangement>();
}

}  // namespace cin
