// Showing the share sheet after the frame that pressed the share control.
#include "menus/ShareInvitation.h"

#include "platform/share.h"
#include "settings.h"

void ShareInvitation::onStart() {
    rateUsUrl = cin::settings::kStoreUrl;
}

void ShareInvitation::shareGame() {
    startRoutine(shareRoutine());
}

cin::Routine ShareInvitation::shareRoutine() {
    co_await cin::waitForEndOfFrame{};
    cin::ShareRequest request;
    request.SetSubject(kSubject).SetText(kText + rateUsUrl);
    request.Share();
}
