// The display size, read from the running world.
#include "engine/World.h"
#include "platform/screen.h"

namespace cin {

Vec2 screen::size() {
    return World::current()->screenSize();
}

}  // namespace cin
