// The desktop's in-app review service: decides, as a phone's would, whether to show its
// rating dialog, and shows it inside the game.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/review.h"

namespace cin {

class ReviewDialog : public ReviewService {
  public:
    // Today as days since 1970-01-01.
    using Clock = std::function<int32_t()>;
    static int32_t systemToday();

    explicit ReviewDialog(Clock today = systemToday) : today_(std::move(today)) {}

    void requestReviewInfo(std::function<void(ReviewInfoResult)> done) override;
    // Shows the dialog when the quota allows it; `done` runs when it closes (at once when not
    // shown, or for information this service did not hand out).
    void launchReviewFlow(const ReviewInfo& info, std::function<void()> done) override;

    static constexpr const char* kToken = "desktop-review";

  private:
    Clock today_;
};

}  // namespace cin
