// The drawable kind of a component class, asked of the type system the first time it is met.
#include "backends/sdl/DrawnKinds.h"

#include "platform/lines.h"
#include "platform/pill.h"
#include "platform/ui.h"

namespace cin {

DrawnKinds::Drawn DrawnKinds::learn(const Component& c) {
    Drawn drawn = Drawn::Nothing;
    if (dynamic_cast<const Image*>(&c))
        drawn = Drawn::Image;
    else if (dynamic_cast<const Text*>(&c))
        drawn = Drawn::Text;
    else if (dynamic_cast<const LineRenderer*>(&c))
        drawn = Drawn::Line;
    else if (dynamic_cast<const PillShape*>(&c))
        drawn = Drawn::Pill;
    known_.emplace_back(&typeid(c), drawn);
    return drawn;
}

}  // namespace cin
