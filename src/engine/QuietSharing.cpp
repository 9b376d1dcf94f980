// The quiet review service and share sheet.
#include "engine/QuietSharing.h"

namespace cin {

void NoReviewService::requestReviewInfo(std::function<void(ReviewInfoResult)> done) {
    ReviewInfoResult r;
    r.error = ReviewErrorCode::ServiceUnavailable;
    done(std::move(r));
}

void NoReviewService::launchReviewFlow(const ReviewInfo&, std::function<void()> done) {
    done();
}

void NoShareSheet::show(const ShareContent&, std::function<void()> dismissed) {
    dismissed();
}

}  // namespace cin
