// The desktop's full-screen advert for one of the maker's games, shown above the game, with a
// countdown to the reward and a close control.
#pragma once

#include "platform/ads.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace cin {

class AdvertPanel : public Behaviour {
  public:
    // The back key leaves the overlay, as it would on a phone.
    void onUpdate() override;
    static constexpr double kWatchSeconds = 5;
    static constexpr int kMoreGames = 3;

    // Shows game `game` (1 to art::kGameIcons) and tells `events` what the player does.
    static AdvertPanel* open(int game, AdEvents events);

    // Seconds left until the reward is earned (0 once it is).
    double remaining() const;
    // Leaves the advert: with the reward once the countdown is over, without it before.
    void close();
    // The advertised game's store page.
    void install();

  private:
    void showCountdown();
    // Shows the time left and asks to be called again while there is some.
    void tick();

    AdEvents events_;
    double shownAt_ = 0;
    Ref<Text> countdown_;
    bool closed_ = false;
};

}  // namespace cin
