// Counting completed levels and running the review flow.
#include "menus/ReviewIAP.h"

#include <cstdint>
#include <string>

#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene.h"

// Keeps a stored count of calls to ReviewC() and, for counts 1 to 3, starts a routine that
// requests a review flow and then launches it. The count is stored before the request, so a failed
// request still uses up one of the three.
cin::Ref<ReviewIAP> ReviewIAP::rvi;

void ReviewIAP::onStart() {
    cin::scene::keepSingle(rvi, this);
}

void ReviewIAP::ReviewC() {
    // The stored count is outside input: add with wrap-around, never overflow.
    const auto stored = uint32_t(cin::Preferences::GetInt("timesLaunched", 0));
    const auto n = int32_t(stored + 1u);
    launchCount = n;
    cin::Preferences::SetInt("timesLaunched", n);
    cin::log::write("the app has been launched" + std::to_string(n) + "times");
    // Counts 1, 2 and 3 become 0, 1 and 2 and pass; 0 wraps to the largest unsigned value and
    // negative counts stay huge, so both stop here.
    if (uint32_t(n) - 1u > 2u) return;
    startRoutine(StartTheReview());
    cin::log::write("< color = cyan > Review C is Runing </ color > ");
}

cin::Routine ReviewIAP::StartTheReview() {
    _reviewManager = std::make_unique<cin::ReviewManager>();
    const cin::ReviewInfoResult request = co_await _reviewManager->RequestReviewFlow();
    if (request.error != cin::ReviewErrorCode::NoError) co_return;
    co_await _reviewManager->LaunchReviewFlow(request.info);
}
