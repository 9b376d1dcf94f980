// The music player: one for the whole run, kept across screens, tagged "Audio".
#pragma once

#include "platform/behaviour.h"

class MusicPlayer : public cin::Behaviour {
  public:
    void onCreate() override;
    void onStart() override;
};
