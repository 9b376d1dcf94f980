// Carries "this address could not be opened" from the opener (on any thread) to the game's main
// loop, which shows the notice; stopped before the world it posts to ends.
#pragma once

#include <mutex>
#include <string>

#include "engine/World.h"

namespace cin {

class AddressNoticeRelay {
  public:
    explicit AddressNoticeRelay(World& world) : world_(&world) {}

    // Logs `unlogged` (when not empty) and shows the notice for `url`, both in the next frame.
    void tell(const std::string& url, const std::string& unlogged);
    void stop();

  private:
    std::mutex mutex_;
    World* world_;
};

}  // namespace cin
