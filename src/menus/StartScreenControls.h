// The start screen's controls: play, continue the board played last, rate, the social page and
// the panels.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"

class StartScreenControls : public cin::Behaviour {
  public:
    cin::ObjectRef howToPlayWindow;
    std::string rateUsUrl;
    cin::ObjectRef settingsWindow;
    // Shown while the board played last waits to be continued.
    cin::ObjectRef continueButton;
    // The panels the settings card's buttons open.
    cin::ObjectRef shortcutsPanel;
    cin::ObjectRef aboutPanel;

    void onStart() override;
    void play();
    // Opens the game screen on the board played last.
    void continueLastBoard();
    void openRatePage();
    void openSocialPage();
    void toggleSettings();
    void toggleHowToPlay();
    void showShortcuts();
    void showAbout();
};
