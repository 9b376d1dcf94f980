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
            Home();
            break;
        default:
            levelScene();
            break;
    }
}

void Navigation::Home() {
    cin::scene::load(1);
}

void Navigation::levelScene() {
    cin::scene::load(2);
}

void Navigation::Shop() {
    cin::scene::load(4);
}

void Navigation::rateUs() {
    cin::os::openUrl(rateUsUrl);
}

void Navigation::quitgame() {
    cin::os::quit(1);
}

void Navigation::stayInGame() {
    if (cin::Object* popup = quitGamePopup.get()) popup->setActive(false);
}
