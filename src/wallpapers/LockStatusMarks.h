// Marks the wallpaper of the sixteen-wallpaper set whose number "lockStatus" holds.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/picture.h"
#include "platform/ref.h"

class LockStatusMarks : public cin::Behaviour {
  public:
    cin::Picture chosenPicture;  // on the mark of the wallpaper "lockStatus" holds
    cin::Picture otherPicture;   // on every other mark
    // At index 0 … 15: the mark of wallpaper 1 … 16, each with an image control.
    std::array<cin::ObjectRef, 16> marks;

    void onStart() override { applyMarks(); }
    void onUpdate() override { applyMarks(); }

    void applyMarks();
};
