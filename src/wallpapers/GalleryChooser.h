// The chooser of the sixteen-wallpaper set: shows the wallpaper stored under "bgTemp" and keeps
// each wallpaper's lock button and toggle object in step with the choice and the lock keys.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "platform/picture.h"
#include "platform/ref.h"

class GalleryChooser : public cin::Behaviour {
  public:
    // Tag of the wallpaper button pressed last on this screen; no value before the first press.
    std::optional<std::string> pressedTag;
    // Wallpaper N, its lock button and its toggle object at index N - 1.
    std::array<cin::Picture, 16> wallpapers;
    std::array<cin::ObjectRef, 16> lockButtons;
    std::array<cin::ObjectRef, 16> toggleObjects;

    void onStart() override;
    void onUpdate() override;

    // Press handler of the sixteen wallpaper buttons.
    void onWallpaperPressed();
    // Repeats the choice test for the wallpaper button pressed last.
    void confirmLastPress();

  private:
    void applyChoice();
    void applyLockKeys();
    // Writes wallpaper N to "bgTemp" when `pressedTag` is tag word N and "Btn" its confirmation.
    void confirmChoice(bool greet);
    void unlockShown(int index);
};
