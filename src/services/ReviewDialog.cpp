// The desktop review service.
#include "services/ReviewDialog.h"

#include <chrono>

#include "platform/log.h"
#include "services/ReviewPanel.h"
#include "services/ReviewPolicy.h"

namespace cin {

// Floors to whole days of the system clock, which counts in UTC, so the day changes at midnight
// UTC whatever the player's time zone.
int32_t ReviewDialog::systemToday() {
    using namespace std::chrono;
    return int32_t(floor<days>(system_clock::now()).time_since_epoch().count());
}

void ReviewDialog::requestReviewInfo(std::function<void(ReviewInfoResult)> done) {
    ReviewInfoResult r;
    r.info.token = kToken;
    done(std::move(r));
}

void ReviewDialog::launchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
    if (info.token != kToken) {
        log::write("review: launch with information this service did not hand out");
        done();
        return;
    }
    const int32_t today = today_();
    if (!ReviewPolicy::mayShow(today)) {
        done();
        return;
    }
    // Recorded before the panel opens, so a showing uses up quota however the player leaves it,
    // "Not now" included.
    ReviewPolicy::shown(today);
    ReviewPanel::open(std::move(done));
}

}  // namespace cin
