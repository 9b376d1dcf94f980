// Every toggle found on is applied in ascending order, so the highest one's values remain.
#include "wallpapers/GalleryToggles.h"

#include <string>

#include "model/StoreKeys.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/preferences.h"

using cin::Preferences;

void GalleryToggles::onToggleChanged() {
    for (int i = 0; i < 16; ++i) {
        const cin::Toggle* t = toggles[i].get();
        if (!t || !t->isOn()) continue;
        if (cin::Object* target = background.get())
            if (auto* image = target->get<cin::Image>()) image->picture = wallpapers[i];
        Preferences::SetInt(model::keys::kBgTemp, i + 1);
        Preferences::SetInt(model::keys::kSetStatus, i + 1);
        cin::log::write("toggle" + std::to_string(i) + " is on");
    }
}

void GalleryToggles::syncLockStatus() {
    const int status = Preferences::GetInt(model::keys::kSetStatus, 0);
    if (status < 1 || status > 16) return;
    Preferences::SetInt(model::keys::kLockStatus, status);
    // An unchanged store makes the save free; the store writes only what has changed.
    if (status >= 2) Preferences::Save();
}
