// Setting the scaler's reference resolution to the display size.
#include "menus/PixelCanvas.h"

#include "platform/screen.h"

void PixelCanvas::onStart() {
    if (cin::CanvasScaler* s = scaler.get()) s->referenceResolution = cin::screen::size();
}
