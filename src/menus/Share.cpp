// Showing the share sheet after the frame that pressed the share control.
#include "menus/Share.h"

#include "platform/share.h"
#include "settings.h"

void Share::onStart() {
    rateUsUrl = cin::settings::kStoreUrl;
}

void Share::share11111() {
    startRoutine(shareRoutine());
}

cin::Routine Share::shareRoutine() {
    co_await cin::waitForEndOfFrame{};
    cin::ShareRequest request;
    request.SetSubject(kSubject).SetText(kText + rateUsUrl);
    request.Share();
}
