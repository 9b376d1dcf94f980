// Shows the wallpaper of the sixteen whose number is stored under "imgKey", once per screen load.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/picture.h"
#include "platform/ref.h"

class GalleryWallpaperViewer : public cin::Behaviour {
  public:
    // Wallpaper 1 … 16 at index 0 … 15.
    std::array<cin::Picture, 16> wallpapers;
    // Carries the image control that shows the stored wallpaper.
    cin::ObjectRef background;

    void onStart() override;

    // Applies "imgKey" once, logging each wallpaper that is not the stored one.
    void showStoredWallpaper();
};
