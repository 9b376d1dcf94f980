// Counting completed levels and running the review flow.
#include "menus/ReviewPrompt.h"

#include <cstdint>
#include <string>

#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene.h"

// Counts calls in the preferences and runs the review routine for the first three. The routine
// waits twice, first for the request and then for the launch, while countCompletedLevel() returns
// without waiting for it to finish.
cin::Ref<ReviewPrompt> ReviewPrompt::current;

void ReviewPrompt::onStart() {
    cin::scene::keepSingle(current, this);
}

void ReviewPrompt::countCompletedLevel() {
    // The stored count is outside input: add with wrap-around, never overflow.
    const auto stored = uint32_t(cin::Preferences::GetInt("timesLaunched", 0));
    // A stored 2147483647 becomes -2147483648 here, which the range check below turns away.
    const auto n = int32_t(stored + 1u);
    launchCount = n;
    cin::Preferences::SetInt("timesLaunched", n);
    cin::log::write("the app has been launched" + std::to_string(n) + "times");
    if (uint32_t(n) - 1u > 2u) return;
    startRoutine(runReviewFlow());
    cin::log::write("< color = cyan > Review C is Runing </ color > ");
}

cin::Routine ReviewPrompt::runReviewFlow() {
    // Held in a member rather than a local, so the client belongs to the component while the
    // routine is suspended.
    reviewManager_ = std::make_unique<cin::ReviewManager>();
    const cin::ReviewInfoResult request = co_await reviewManager_->RequestReviewFlow();
    // After a failed request the routine ends quietly, and its info is not used.
    if (request.error != cin::ReviewErrorCode::NoError) co_return;
    co_await reviewManager_->LaunchReviewFlow(request.info);
}
