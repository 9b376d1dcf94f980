// The sound switch: two exclusive toggles that start or pause the music and store "Sound".
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class AUDIO_CON : public cin::Behaviour {
  public:
    // The music player (tagged "Audio"), looked up before the first frame.
    cin::ObjectRef obj;
    cin::Ref<cin::Toggle> soundOn;
    cin::Ref<cin::Toggle> soundOff;
    cin::Ref<cin::ToggleGroup> s;

    void onCreate() override;
    void onStart() override;
    void SoundOn();
    void SoundOff();
};
