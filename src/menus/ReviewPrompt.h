// The review prompt: counts completed levels and offers the review flow after the first three.
#pragma once

#include <memory>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/review.h"
#include "platform/routine.h"

class ReviewPrompt : public cin::Behaviour {
  public:
    // The review service's client, made anew for every review flow.
    std::unique_ptr<cin::ReviewManager> reviewManager_;
    int launchCount = 0;

    // The screen's first review prompt. A screen keeps a single one: a later one removes its own
    // object while this one lives, and nothing else can tell it that another came first.
    static cin::Ref<ReviewPrompt> current;

    void onStart() override;
    // Called once per completed level.
    void countCompletedLevel();
    // Asks the review service for its flow and waits until the service is done.
    cin::Routine runReviewFlow();
};
