// The in-app review service: a client asks for review information, then launches the flow.
#pragma once

#include <functional>
#include <string>

#include "platform/routine.h"

namespace cin {

class World;

// What the service hands out for launching its flow; the game only passes it back.
struct ReviewInfo {
    std::string token;
};

enum class ReviewErrorCode { NoError, ServiceUnavailable };

// The answer to a request for review information: an error code, or the information.
struct ReviewInfoResult {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo info;
};

// The flow has ended. Whether a dialog was shown, and what the player did, stays private.
struct ReviewFlowResult {};

// What a review service provides. `done` may be called on any thread, also before returning:
// the client hands it to the main loop.
class ReviewService {
  public:
    virtual ~ReviewService() = default;
    virtual void requestReviewInfo(std::function<void(ReviewInfoResult)> done) = 0;
    virtual void launchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};

// A client of the running world's review service; results are set inside a later frame.
class ReviewManager {
  public:
    ReviewManager();
    Pending<ReviewInfoResult> RequestReviewFlow();
    Pending<ReviewFlowResult> LaunchReviewFlow(const ReviewInfo& info);

  private:
    World* world_;
};

}  // namespace cin
