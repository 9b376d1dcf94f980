// The picture viewer applies "imgKey" before its first frame and does nothing afterwards.
#include "wallpapers/GalleryWallpaperViewer.h"

#include <string>

#include "model/StoreKeys.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/preferences.h"
#include "platform/ui.h"

// Puts the stored wallpaper on the background image when the screen starts, by testing each number
// in turn.
void GalleryWallpaperViewer::onStart() {
    showStoredWallpaper();
}

void GalleryWallpaperViewer::showStoredWallpaper() {
    for (int n = 1; n <= 16; ++n) {
        // A stored 3 logs fifteen lines and sets wallpapers[2]; 0 or 17 logs sixteen and leaves
        // the picture alone.
        if (cin::Preferences::GetInt(model::keys::kImgKey, 0) != n) {
            cin::log::write("img " + std::to_string(n) + " is not selected");
            continue;
        }
        if (cin::Object* target = background.get())
            if (auto* image = target->get<cin::Image>()) image->picture = wallpapers[n - 1];
    }
}
