// Turns the frame's pointer input into control events: selection, clicks, pointer entry, scrolling.
#pragma once

#include <vector>

#include "platform/ref.h"
#include "platform/types.h"

namespace cin {

class World;
class Object;

class UiDispatch {
  public:
    void dispatch(World& w);
    void reset();
    // Objects were created, moved or destroyed: test the pointer again even if it is still.
    void treeChanged() { treeStable_ = false; }

  private:
    void enterEvents(Object* hit);
    void click(Object* control);

    std::vector<ObjectRef> hovered_;  // the hit object and its ancestors, last frame
    ObjectRef pressed_;               // the control the current press began on
    ObjectRef dragging_;              // the scroll view being dragged
    Vec2 pressAt_{};
    float lastY_ = 0;
    bool dragMoved_ = false;
    Vec2 lastPointer_{-1, -1};
    bool treeStable_ = false;
};

}  // namespace cin
