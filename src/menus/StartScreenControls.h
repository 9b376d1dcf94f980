// The start screen's controls: play, rate, the social page and the two panels.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"

class StartScreenControls : public cin::Behaviour {
  public:
    cin::ObjectRef howToPlayWindow;
    std::string rateUsUrl;
    cin::ObjectRef settingsWindow;

    void onStart() override;
    void play();
    void openRatePage();
    void openSocialPage();
    void toggleSettings();
    void toggleHowToPlay();
};
