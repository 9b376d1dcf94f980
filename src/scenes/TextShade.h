// A dark shade under text that lies on the wallpaper, so that the text stays readable on the
// brightest picture: it follows its label's place, scale and size every frame.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace cin {

class TextShade : public Behaviour {
  public:
    ObjectRef target;  // a label, or a node whose labels share one shade

    void onUpdate() override;
};

// Puts a shade just under `target` among its siblings, named "<target> shade".
Object* shadeUnder(Object* target);
// Puts a shade under the labels of `node` as its first child, for a node in a layout group
// where a sibling would take a place of its own.
Object* shadeInside(Object* node);

}  // namespace cin
