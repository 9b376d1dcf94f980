// Marks the wallpaper of the sixteen whose number "imgKey" holds.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/picture.h"
#include "platform/ref.h"

class GalleryChoiceMarks : public cin::Behaviour {
  public:
    // At index 0 … 15: the mark of wallpaper 1 … 16, each
    // with an image control.
    std::array<cin::ObjectRef, 16> marks;
    cin::Picture chosenPicture;  // on the mark of the wallpaper "imgKey" holds
    cin::Picture otherPicture;   // on every other mark

    void onStart() override { applyMarks(); }
    void onUpdate() override { applyMarks(); }

    void applyMarks();
};
