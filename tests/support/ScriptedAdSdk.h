// An advertising SDK driven by the test: it records what the game asks of it, and the test
// says when a load succeeds or fails, when the reward is earned and when the advert closes.
#pragma once

#include <string>
#include <vector>

#include "platform/ads.h"

namespace cin::testing {

class ScriptedAdSdk : public AdService {
  public:
    int initializations = 0;
    std::vector<AdSlot> loads;  // in the order they were asked for
    std::vector<AdRequest> requests;
    std::vector<AdSlot> shows;

    void initialize(std::function<void()> done) override;
    void load(const AdSlot& slot, const AdRequest& request) override;
    void show(const AdSlot& slot) override;

    // Answers the newest load.
    void loadSucceeds();
    void loadFails(const std::string& message);
    // Events of the newest advert shown.
    void opens();
    void failsToShow(const std::string& message);
    void earns(const std::string& type = "Reward", double amount = 1);
    void closes();
    // Opens, earns the reward and closes.
    void watchedToTheEnd();

  private:
    const AdSlot& newestLoad() const;
    const AdSlot& newestShow() const;
};

}  // namespace cin::testing
