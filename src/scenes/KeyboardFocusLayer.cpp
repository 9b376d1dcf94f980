// The keyboard focus object each screen gets once its own objects are built.
#include "scenes/KeyboardFocusLayer.h"

#include <utility>

#include "assets/Art.h"
#include "menus/KeyboardFocus.h"
#include "platform/scene.h"

namespace cin {

World::ScreenBuilder withKeyboardFocus(World::ScreenBuilder build) {
    return [build = std::move(build)](World& w) {
        build(w);
        auto* focus = scene::create("KeyboardFocus")->add<KeyboardFocus>();
        focus->ring = art::roundedRectOutline();
        focus->ringColor = art::colors::sky;
    };
}

}  // namespace cin
