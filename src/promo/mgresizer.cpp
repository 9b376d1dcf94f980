// Sizes the more-games panel to the whole display.
#include "promo/mgresizer.h"

#include "platform/object.h"
#include "platform/screen.h"

void mgresizer::onStart() {
    if (cin::Object* panel = Mg.get()) panel->rect.size = cin::screen::size();
}
