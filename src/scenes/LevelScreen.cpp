// Screen 2: a plain stand-in until its layout is built.
#include "scenes/Build.h"
#include "scenes/Screens.h"

namespace cin {

void buildLevelScreen(World&) {
    Object* root = build::canvas("Canvas");
    build::label("Title", root, "Level types", 48, {1, 1, 1, 1}, {600, 100});
}

}  // namespace cin
