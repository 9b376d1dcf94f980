// The twenty toggles are tested in ascending order and the last one on wins; 8, 9 and 10 form a
// chain in which only the first one on, in that order, takes part.
#include "wallpapers/WallpaperToggleRecorder.h"

#include "model/StoreKeys.h"
#include "platform/preferences.h"

namespace {
bool on(const cin::Ref<cin::Toggle>& t) {
    return t && t->isOn();
}
}  // namespace

void WallpaperToggleRecorder::storeToggleOn() {
    // Of the writes the ascending tests would make, only the last stays in the store, so it
    // alone is made: one write per frame while a toggle is on, and none while all are off.
    int last = 0;
    for (int n = 1; n <= 7; ++n)
        if (on(toggles[n - 1])) last = n;
    for (int n : {8, 9, 10}) {
        if (on(toggles[n - 1])) {
            last = n;
            break;
        }
    }
    for (int n = 11; n <= 20; ++n)
        if (on(toggles[n - 1])) last = n;
    if (last != 0) cin::Preferences::SetInt(model::keys::kToggleOn, last);
}
