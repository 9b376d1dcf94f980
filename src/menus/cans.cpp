// Setting the scaler's reference resolution to the display size.
#include "menus/cans.h"

#include "platform/screen.h"

void cans::onStart() {
    if (cin::CanvasScaler* s = cvs.get()) s->referenceResolution = cin::screen::size();
}
