// Every sound of the game, synthesised on first use and shared from then on.
#pragma once

#include "platform/audio.h"

namespace cin::sound {

// The background tune: about 21 s of stereo at 44.1 kHz that loops without a seam. Its
// samples (`pcm()`) are made only when first asked for, by a sound device that plays it, so a
// run without sound never makes them.
AudioClip music();
// A bright rising chime for a found number (about 0.35 s).
AudioClip found();
// A soft low double bonk for a selection that is not a listed number (about 0.25 s).
AudioClip wrong();
// A short cheerful arpeggio when the board is complete (about 1.2 s).
AudioClip levelComplete();
// A tiny tick for presses (about 50 ms).
AudioClip click();

}  // namespace cin::sound
