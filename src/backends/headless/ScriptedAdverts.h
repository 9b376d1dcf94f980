// The advertising SDK of headless runs: the scenario says how loads end and how a shown advert
// ends, and the events reach the game in the window's order.
#pragma once

#include <optional>
#include <string>

#include "engine/NoAdService.h"
#include "platform/ads.h"

namespace cin {

class ScriptedAdverts : public AdService {
  public:
    static constexpr const char* kRewardType = "Reward";
    static constexpr double kRewardAmount = 1;

    void initialize(std::function<void()> done) override { done(); }
    // Answers at once (the game hears it in the next frame), as the scenario last said.
    void load(const AdSlot& slot, const AdRequest& request) override;
    // Opens the advert; it stays on show until close() or reward().
    void show(const AdSlot& slot) override;

    // Every load from now on fills, or fails with `message`.
    void fillLoads() { failure_.reset(); }
    void failLoads(std::string message) { failure_ = std::move(message); }

    bool onShow() const { return shown_.has_value(); }
    // The advert on show is closed before its reward; false when none is on show.
    bool close();
    // The advert on show is watched to the end: the reward, then the close.
    bool reward(const Reward& reward);

  private:
    // Until the scenario says otherwise, loads fail as on a machine without adverts.
    std::optional<std::string> failure_ = std::string(NoAdService::kMessage);  // empty: they fill
    std::optional<AdSlot> shown_;
};

}  // namespace cin
