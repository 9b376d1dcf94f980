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

    // The screen's first effect player. A screen keeps a single one: a later one removes its own
    // object while this one lives, and nothing else can tell it that another came first.
    static cin::Ref<EffectPlayer> current;

    void onStart() override;
};
