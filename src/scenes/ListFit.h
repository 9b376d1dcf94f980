// Keeps the number list inside its panel, whatever cells the list's rules give it.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace cin {

class ListFit : public Behaviour {
  public:
    ObjectRef list;  // the grid of list labels, stretched over its panel

    // Scales the list down (never up) so that all its numbers show within the panel.
    void onUpdate() override;
};

}  // namespace cin
