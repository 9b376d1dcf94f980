// The tick a menu button makes when pressed, played on the music player while sound is on.
#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"

class ButtonSound : public cin::Behaviour {
  public:
    cin::AudioClip clip;

    // Listens to the Button on the same object.
    void onStart() override;
    void playTick();
};
