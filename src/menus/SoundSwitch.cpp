// The sound switch.
#include "menus/SoundSwitch.h"

#include "model/StoreMapping.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "state/GameStore.h"

// Ties two toggles to the stored sound setting and the music source. Creation runs startSound on
// the store before onStart reads the setting into the toggles; the two turn methods then act on
// the music and store the choice.
void SoundSwitch::onCreate() {
    model::store::startSound(game_store::preferences());
}

void SoundSwitch::onStart() {
    musicPlayer = cin::scene::findWithTag("Audio");
    const bool off = !model::store::soundOn(game_store::preferences());
    if (cin::Toggle* on = onToggle.get()) on->setIsOn(!off);
    if (cin::Toggle* o = offToggle.get()) o->setIsOn(off);
}

void SoundSwitch::turnSoundOn() {
    // A call made while this half is off, or not set, leaves music and store alone.
    if (!onToggle || !onToggle->isOn()) return;
    // Starting music that already plays would restart it; it just keeps playing.
    if (cin::Object* o = musicPlayer.get())
        if (auto* src = o->get<cin::AudioSource>(); src && !src->isPlaying()) src->play();
    // Stored even when no music object was found, so the choice does not depend on one.
    model::store::setSoundOn(game_store::preferences(), true);
    cin::log::write("playing");
}

void SoundSwitch::turnSoundOff() {
    if (!offToggle || !offToggle->isOn()) return;
    if (cin::Object* o = musicPlayer.get())
        if (auto* src = o->get<cin::AudioSource>()) src->pause();
    model::store::setSoundOn(game_store::preferences(), false);
    cin::log::write("not playing");
}
