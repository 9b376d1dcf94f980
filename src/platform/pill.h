// A pill across its object's rectangle, drawn the way lines are: one translucent shape.
#pragma once

#include "platform/component.h"
#include "platform/lines.h"
#include "platform/types.h"

namespace cin {

// Round ends on the short sides; the colour and the pattern (as LineRenderer::pattern) are
// those of a line, so the pill can stand for one elsewhere on the screen.
class PillShape : public Component {
  public:
    Color color{1, 1, 1, 1};
    int pattern = 0;
};

}  // namespace cin
