// Where objects are on the screen: rectangles in pixels after every parent's position, scale
// and rotation, and whether the player can see an object at all.
#pragma once

#include <string>

#include "engine/World.h"

namespace cin {

// Screen pixels, y down; the upright box around a turned rectangle.
struct ScreenRect {
    float left = 0, top = 0, width = 0, height = 0;
    float right() const { return left + width; }
    float bottom() const { return top + height; }
};

// The object's rectangle as the last layout pass placed it.
ScreenRect screenRectOf(const Object& o);

// Why the player cannot see `o`, or "" when they can: it is inactive, lies off the screen or
// outside the masked viewport around it, or a control in front of it (a popup) covers it.
// Lays the world out first, so objects made since the last frame count where they will be.
std::string whyHidden(World& world, const Object& o);

}  // namespace cin
