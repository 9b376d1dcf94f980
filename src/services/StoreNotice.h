// The notice shown when progress cannot be kept during play (a full disk, a store that stopped
// taking writes): the reason and OK, shown once, above the game.
#pragma once

#include <string>

#include "platform/behaviour.h"

namespace cin {

class World;

class StoreNotice : public Behaviour {
  public:
    static constexpr const char* kName = "StoreNotice";

    // Shows the notice with `reason`; one already shown keeps its place and takes the new text.
    static StoreNotice* open(const std::string& reason);
    // Shows the notice in `world` when its store first cannot keep a change, in the next frame
    // of its loop.
    static void showLosses(World& world);

    void close();
    // The back key closes the notice, as OK does.
    void onUpdate() override;
};

}  // namespace cin
