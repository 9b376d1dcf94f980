// The wallpaper behind a screen: a WallpaperBackground puts the chosen wallpaper of the
// twenty-wallpaper set on the screen's background image.
#include "assets/Art.h"
#include "platform/build.h"
#include "scenes/ScreenParts.h"
#include "wallpapers/WallpaperBackground.h"

namespace cin {

void addBackground(ScreenParts& parts) {
    auto* handler = build::node("Background_Handler", parts.canvas)->add<WallpaperBackground>();
    for (int n = 1; n <= 20; ++n) handler->wallpapers[n - 1] = art::wallpaper20(n);
    if (parts.background) handler->image = parts.background->get<Image>();
}

}  // namespace cin
