// The quiet stand-in for an advertising SDK a backend did not plug in: no advert ever loads.
#pragma once

#include "platform/ads.h"

namespace cin {

class NoAdService : public AdService {
  public:
    static constexpr const char* kMessage = "No advertising service on this device";

    void initialize(std::function<void()> done) override { done(); }
    void load(const AdSlot& slot, const AdRequest&) override { slot.events.failedToLoad(kMessage); }
    void show(const AdSlot& slot) override { slot.events.failedToShow(kMessage); }
};

}  // namespace cin
