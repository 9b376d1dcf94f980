// The game screen's effect player: the find, wrong-selection and level-complete clips.
#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"

class EffectPlayer : public cin::Behaviour {
  public:
    cin::AudioSource* source = nullptr;
    cin::AudioClip foundClip;
    cin::AudioClip wrongClip;
    cin::AudioClip levelCompleteClip;

    // The registered effect player; absent once its screen has ended.
    static cin::Ref<EffectPlayer> current;

    void onStart() override;
};
