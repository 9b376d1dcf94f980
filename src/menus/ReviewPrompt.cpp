// Counting completed levels and running the review flow.
#include "menus/ReviewPrompt.h"

#include <cstdint>
#include <string>

#include "model/StoreMapping.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "state/GameStore.h"

// Counts a completed level and, for counts 1 to 3, starts a routine that requests a review flow
// and then launches it.
cin::Ref<ReviewPrompt> ReviewPrompt::current;

void ReviewPrompt::onStart() {
    cin::scene::keepSingle(current, this);
}

void ReviewPrompt::countCompletedLevel() {
    const int32_t n = model::store::countLevelForReview(game_store::preferences());
    launchCount = n;
    cin::log::write("the app has been launched" + std::to_string(n) + "times");
    // The unsigned subtraction tests both ends at once: 1 to 3 become 0 to 2 and go on, 4 becomes
    // 3 and returns, and 0 wraps to a huge value and returns too.
    if (uint32_t(n) - 1u > 2u) return;
    startRoutine(runReviewFlow());
    cin::log::write("< color = cyan > Review C is Runing </ color > ");
}

cin::Routine ReviewPrompt::runReviewFlow() {
    reviewManager_ = std::make_unique<cin::ReviewManager>();
    const cin::ReviewInfoResult request = co_await reviewManager_->RequestReviewFlow();
    if (request.error != cin::ReviewErrorCode::NoError) co_return;
    co_await reviewManager_->LaunchReviewFlow(request.info);
}
