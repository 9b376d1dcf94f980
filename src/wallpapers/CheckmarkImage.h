// Marks the wallpaper of the sixteen-wallpaper set whose number "lockStatus" holds.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/picture.h"
#include "platform/ref.h"

class CheckmarkImage : public cin::Behaviour {
  public:
    cin::Picture status;   // on the mark of the wallpaper "lockStatus" holds
    cin::Picture status2;  // on every other mark
    // objj1 … objj16 at index 0 … 15: the mark of wallpaper 1 … 16, each with an image control.
    std::array<cin::ObjectRef, 16> objj;

    void onStart() override { Active1(); }
    void onUpdate() override { Active1(); }

    void Active1();
};
