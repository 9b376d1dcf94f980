// Playing a button's tick.
#include "menus/ButtonSound.h"

#include "model/StoreMapping.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "state/GameStore.h"

// Each click reads the stored sound setting afresh, then plays the clip on whichever object is
// tagged "Audio" at that moment; a missing button or player means silence.
void ButtonSound::onStart() {
    if (auto* b = object()->get<cin::Button>()) b->onClick.add([this] { playTick(); });
}

void ButtonSound::playTick() {
    if (!model::store::soundOn(game_store::preferences())) return;
    cin::Object* player = cin::scene::findWithTag("Audio");
    if (auto* src = player ? player->get<cin::AudioSource>() : nullptr) src->playOneShot(clip);
}
