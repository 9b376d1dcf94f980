// The synthesisers behind the cached getters of Sounds.h; each call renders afresh.
#pragma once

#include "platform/audio.h"

namespace cin::sound::make {

AudioClip music();
AudioClip found();
AudioClip wrong();
AudioClip levelComplete();
AudioClip click();

}  // namespace cin::sound::make
