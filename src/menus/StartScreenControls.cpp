// The start screen's controls.
#include "menus/StartScreenControls.h"

#include "platform/object.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "settings.h"

namespace {
// Serves the start screen's buttons by loading the level scene, opening a web address or flipping
// a panel's active state, where an unset panel is ignored.
void flip(const cin::ObjectRef& panel) {
    if (cin::Object* p = panel.get()) p->setActive(!p->activeSelf());
}
}  // namespace

void StartScreenControls::onStart() {
    // openRatePage() reads this copy, which is empty until onStart() has run.
    rateUsUrl = cin::settings::kStoreUrl;
}

void StartScreenControls::play() {
    cin::scene::load("LevelScene");
}

void StartScreenControls::openRatePage() {
    cin::os::openUrl(rateUsUrl);
}

void StartScreenControls::openSocialPage() {
    cin::os::openUrl(cin::settings::kSocialUrl);
}

void StartScreenControls::toggleSettings() {
    flip(settingsWindow);
}

void StartScreenControls::toggleHowToPlay() {
    flip(howToPlayWindow);
}
