// Playing a button's tick.
#include "menus/ButtonSound.h"

#include "platform/object.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/ui.h"

// Hooks this object's button so that each click plays the clip once through the audio source on
// the object tagged "Audio"; without a button nothing is hooked.
void ButtonSound::onStart() {
    if (auto* b = object()->get<cin::Button>()) b->onClick.add([this] { playTick(); });
}

void ButtonSound::playTick() {
    // Zero, also the default when nothing is stored, means sound is on.
    if (cin::Preferences::GetInt("Sound", 0) != 0) return;
    cin::Object* player = cin::scene::findWithTag("Audio");
    if (auto* src = player ? player->get<cin::AudioSource>() : nullptr) src->playOneShot(clip);
}
