// A pressed control shrinks to 0.9 in width and height and returns to full size on release.
#include "puzzle/PressShrink.h"

#include "platform/input.h"
#include "platform/object.h"
#include "platform/ui.h"

void PressShrink::onUpdate() {
    const bool mine = cin::ui::selected() == object();
    if (cin::input::pointerDown() && mine) object()->rect.localScale = {0.9f, 0.9f, 1};
    if (cin::input::pointerUp() && mine) object()->rect.localScale = {1, 1, 1};
}
