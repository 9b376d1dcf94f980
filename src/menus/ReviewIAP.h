// The review prompt: counts completed levels and offers the review flow after the first three.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"

class ReviewIAP : public cin::Behaviour {
  public:
    int launchCount = 0;

    // The registered review prompt; absent once its screen has ended.
    static cin::Ref<ReviewIAP> rvi;

    void onStart() override;
    // Called once per completed level.
    void ReviewC();
};
