// The desktop's advertising SDK: adverts for the maker's own games, loaded after a short wait
// and shown full screen above the game until the player closes them.
#pragma once

#include "platform/ads.h"

namespace cin {

class DesktopAdService : public AdService {
  public:
    static constexpr double kLoadSeconds = 1;
    static constexpr const char* kNoFill = "No fill: adverts are switched off for this run";

    // Every load fails when the build says so or when CINDRALO_ADS is "fail".
    static bool failByDefault();
    static bool failFor(const char* environmentValue);

    explicit DesktopAdService(bool alwaysFail = failByDefault()) : alwaysFail_(alwaysFail) {}

    void initialize(std::function<void()> done) override { done(); }
    void load(const AdSlot& slot, const AdRequest& request) override;
    void show(const AdSlot& slot) override;

  private:
    bool alwaysFail_;
    int shown_ = 0;  // adverts shown so far; each shows the next of the maker's games
};

}  // namespace cin
