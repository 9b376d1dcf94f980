// The start screen's controls.
#include "menus/StartScreenControls.h"

#include "model/StoreMapping.h"
#include "platform/object.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "platform/settings_override.h"
#include "state/GameStore.h"

namespace {
// Goes by the panel's own flag, not its parents', so two calls restore the first state; an unset
// panel is ignored.
void flip(const cin::ObjectRef& panel) {
    if (cin::Object* p = panel.get()) p->setActive(!p->activeSelf());
}
// In front of the settings panel that opened it, which stays beneath.
void showInFront(const cin::ObjectRef& panel) {
    if (cin::Object* p = panel.get()) {
        p->setActive(true);
        // Runs even if the panel was already showing, so asking again brings it back above its
        // siblings.
        p->setAsLastSibling();
    }
}
}  // namespace

void StartScreenControls::onStart() {
    // Read once here; openRatePage relies on it having been filled.
    rateUsUrl = cin::storeAddress();
    // The button shows only if the store names a level type to continue.
    if (cin::Object* button = continueButton.get())
        button->setActive(model::store::levelTypeToContinue(game_store::preferences()).has_value());
}

void StartScreenControls::play() {
    cin::scene::load("LevelScene");
}

void StartScreenControls::continueLastBoard() {
    model::KeyValueStore& store = game_store::preferences();
    const std::optional<std::string> type = model::store::levelTypeToContinue(store);
    // The store is asked afresh on the press, so with nothing left to continue the player stays on
    // this screen.
    if (!type) return;
    // Stored before the load, because the game screen's level label reads the chosen type's
    // counter from the store as it is created.
    model::store::chooseLevelType(store, *type);
    cin::scene::load("MainScene");
}

void StartScreenControls::openRatePage() {
    cin::os::openUrl(rateUsUrl);
}

void StartScreenControls::openSocialPage() {
    cin::os::openUrl(cin::socialAddress());
}

void StartScreenControls::toggleSettings() {
    flip(settingsWindow);
}

void StartScreenControls::toggleHowToPlay() {
    flip(howToPlayWindow);
}

void StartScreenControls::showShortcuts() {
    showInFront(shortcutsPanel);
}

void StartScreenControls::showAbout() {
    showInFront(aboutPanel);
}
