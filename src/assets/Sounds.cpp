// The cached getters of Sounds.h: each clip is rendered on first request, then shared.
#include "assets/Sounds.h"

#include "assets/Shelf.h"
#include "assets/SoundMakers.h"
#include "assets/Synth.h"

namespace cin::sound {

namespace {
AudioClip deferredMusic() {
    auto clip = std::make_shared<ClipData>();
    clip->name = "music";
    clip->sampleRate = kRate;
    clip->channels = 2;
    clip->deferred = std::make_shared<DeferredSamples>([] { return make::music()->samples; });
    return clip;
}
}  // namespace

AudioClip music() {
    return art::once<deferredMusic>();
}
AudioClip found() {
    return art::once<make::found>();
}
AudioClip wrong() {
    return art::once<make::wrong>();
}
AudioClip levelComplete() {
    return art::once<make::levelComplete>();
}
AudioClip click() {
    return art::once<make::click>();
}

}  // namespace cin::sound
