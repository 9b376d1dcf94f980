// The start screen's controls.
#include "menus/StartUp.h"

#include "platform/object.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "settings.h"

namespace {
// Connects the start screen's buttons to the level scene, two web addresses and two panels, each
// panel flipped from its own current state.
void flip(const cin::ObjectRef& panel) {
    if (cin::Object* p = panel.get()) p->setActive(!p->activeSelf());
}
}  // namespace

void StartUp::onStart() {
    // Has to run before RateUs(), which opens whatever address is held here.
    rateUsUrl = cin::settings::kStoreUrl;
}

void StartUp::Play() {
    cin::scene::load("LevelScene");
}

void StartUp::RateUs() {
    cin::os::openUrl(rateUsUrl);
}

void StartUp::Facebook() {
    cin::os::openUrl(cin::settings::kSocialUrl);
}

void StartUp::SettingToggle() {
    flip(settingWindow);
}

void StartUp::HowToPlayToggle() {
    flip(howToPalyWindow);
}
