// The display size, read from the running world.
#include <cmath>

#include "engine/World.h"
#include "platform/screen.h"

namespace cin {

Vec2 screen::size() {
    return World::current()->screenSize();
}

bool screen::wide() {
    const Vec2 s = size();
    return s.x > s.y;
}

Vec2 screen::menuColumn() {
    const Vec2 s = size();
    if (s.x <= s.y) return s;
    return {std::floor(s.y * 9.0f / 16.0f), s.y};
}

}  // namespace cin
