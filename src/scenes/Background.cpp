// The wallpaper behind a screen (the chosen wallpaper is applied by the shop's work).
#include "scenes/ScreenParts.h"

namespace cin {

void addBackground(ScreenParts&) {}

}  // namespace cin
