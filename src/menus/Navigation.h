// Moves between the start, level-type, game and shop screens, by control and by the back key.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"

class Navigation : public cin::Behaviour {
  public:
    // The start screen's quit confirmation (absent on the other screens).
    cin::ObjectRef quitGamePopup;
    std::string rateUsUrl;

    void onStart() override;
    void onUpdate() override;
    void goHome();
    void goToLevelScreen();
    void goToShop();
    void openRatePage();
    void askToQuit();
    // Hides the quit popup: the player stays.
    void stayInGame();
};
