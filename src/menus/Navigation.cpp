// Screen moves and the back key.
#include "menus/Navigation.h"

#include "platform/input.h"
#include "platform/object.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "settings.h"

void Navigation::onStart() {
    rateUsUrl = cin::settings::kStoreUrl;
}

void Navigation::onUpdate() {
    if (!cin::input::keyDown(cin::Key::Escape)) return;
    switch (cin::scene::activeIndex()) {
        case 1:
            if (cin::Object* popup = quitGamePopup.get()) popup->setActive(true);
            break;
        case 2:
        case 4:
            goHome();
            break;
        default:
            goToLevelScreen();
            break;
    }
}

void Navigation::goHome() {
    cin::scene::load(1);
}

void Navigation::goToLevelScreen() {
    cin::scene::load(2);
}

void Navigation::goToShop() {
    cin::scene::load(4);
}

void Navigation::openRatePage() {
    cin::os::openUrl(rateUsUrl);
}

void Navigation::askToQuit() {
    // Leaving through the game's own Quit is a normal end, as closing the window is.
    cin::os::quit(0);
}

void Navigation::stayInGame() {
    if (cin::Object* popup = quitGamePopup.get()) popup->setActive(false);
}
