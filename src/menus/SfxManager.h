// The game screen's effect player: the find, wrong-selection and level-complete clips.
#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"

class SfxManager : public cin::Behaviour {
  public:
    cin::AudioSource* audiosource = nullptr;
    cin::AudioClip audioSound;
    cin::AudioClip wrongSelection;
    cin::AudioClip LevelCompleteSound;

    // The registered effect player; absent once its screen has ended.
    static cin::Ref<SfxManager> sfxm;

    void onStart() override;
};
