// Sizes the more-games panel to the whole display.
#include "promo/FullScreenPanel.h"

#include "platform/object.h"
#include "platform/screen.h"

void FullScreenPanel::onStart() {
    if (cin::Object* panel = screenPanel.get()) panel->rect.size = cin::screen::size();
}
