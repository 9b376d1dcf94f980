// The sound switch: two exclusive toggles that start or pause the music and store "Sound".
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class SoundSwitch : public cin::Behaviour {
  public:
    // The music player (tagged "Audio"), looked up before the first frame.
    cin::ObjectRef musicPlayer;
    cin::Ref<cin::Toggle> onToggle;
    cin::Ref<cin::Toggle> offToggle;
    cin::Ref<cin::ToggleGroup> toggleGroup;

    void onCreate() override;
    void onStart() override;
    void turnSoundOn();
    void turnSoundOff();
};
