// Tweens: move or turn a rectangle to an end value over a duration (eased out).
#pragma once

#include "platform/object.h"

namespace cin::tween {
// Moves the local vertical position to `y`.
void moveLocalY(Object* o, float y, float seconds);
void moveLocal(Object* o, Vec3 to, float seconds);
// Turns the local rotation to the Euler angles `to` (degrees).
void rotateLocal(Object* o, Vec3 to, float seconds);
// Scales the rectangle to `to`.
void scaleTo(Object* o, Vec3 to, float seconds);
}  // namespace cin::tween
