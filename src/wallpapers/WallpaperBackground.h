// Puts the wallpaper of the twenty-wallpaper set stored under "toggleOn" on a background image:
// once when its screen starts, and in the shop every frame. The picture covers its screen in
// its own shape, cropped at the sides or top and bottom, never stretched.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/picture.h"
#include "platform/ref.h"
#include "platform/ui.h"

class WallpaperBackground : public cin::Behaviour {
  public:
    // Wallpaper 1 … 20 at index 0 … 19.
    std::array<cin::Picture, 20> wallpapers;
    cin::Ref<cin::Image> image;

    void onStart() override;
    void onUpdate() override;

    // Applies "toggleOn" once.
    void applyStoredWallpaper();

  private:
    // Sizes the image to the smallest box of the picture's shape that covers its parent.
    void cover();
};
