// The start screen's controls: play, rate, the social page and the two panels.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"

class StartUp : public cin::Behaviour {
  public:
    cin::ObjectRef howToPalyWindow;
    std::string rateUsUrl;
    cin::ObjectRef settingWindow;

    void onStart() override;
    void Play();
    void RateUs();
    void Facebook();
    void SettingToggle();
    void HowToPlayToggle();
};
