// The desktop review dialog: five stars, "Rate" (opens the store page) and "Not now".
#pragma once

#include <array>
#include <functional>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace cin {

class ReviewPanel : public Behaviour {
  public:
    // The back key leaves the overlay, as it would on a phone.
    void onUpdate() override;
    // Shows the dialog above the game; `closed` runs once when the player leaves it.
    static ReviewPanel* open(std::function<void()> closed);

    // Stars chosen so far (0 = none yet; "Rate" waits for a star).
    int stars() const { return stars_; }
    void choose(int stars);
    void rate();
    void notNow();

  private:
    void close();

    std::function<void()> closed_;
    std::array<Ref<Text>, 5> starTexts_{};
    Ref<Button> rateButton_;
    int stars_ = 0;
};

}  // namespace cin
