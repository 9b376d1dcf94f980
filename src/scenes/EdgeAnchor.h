// Keeps an object against the top or bottom edge of its parent while either changes size.
#pragma once

#include "platform/behaviour.h"

namespace cin {

class EdgeAnchor : public Behaviour {
  public:
    enum class Edge { Top, Bottom };
    Edge edge = Edge::Top;
    // Distance from the edge inwards, in the parent's units (negative: beyond the edge).
    float inset = 0;

    void onUpdate() override;
};

}  // namespace cin
