// Showing the share sheet after the frame that pressed the share control.
#include "menus/ShareInvitation.h"

#include "platform/settings_override.h"
#include "platform/share.h"

void ShareInvitation::onStart() {
    rateUsUrl = cin::storeAddress();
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
