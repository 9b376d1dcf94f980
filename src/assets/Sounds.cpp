// The cached getters of Sounds.h: each clip is rendered on first request, then shared.
#include "assets/Sounds.h"

#include "assets/Shelf.h"
#include "assets/SoundMakers.h"

namespace cin::sound {

AudioClip music() {
    return art::once<make::music>();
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
