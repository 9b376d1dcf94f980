// The sound switch.
#include "menus/AUDIO_CON.h"

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/preferences.h"
#include "platform/scene.h"

// Keeps two toggles, the music source and the stored "Sound" value in step, where 0 means on and
// any other value off. Creation makes sure the value exists, and the start step sets both toggles
// from it.
void AUDIO_CON::onCreate() {
    if (!cin::Preferences::HasKey("Sound")) cin::Preferences::SetInt("Sound", 0);
}

void AUDIO_CON::onStart() {
    obj = cin::scene::findWithTag("Audio");
    const bool off = cin::Preferences::GetInt("Sound", 0) != 0;
    if (cin::Toggle* on = soundOn.get()) on->setIsOn(!off);
    if (cin::Toggle* o = soundOff.get()) o->setIsOn(off);
}

void AUDIO_CON::SoundOn() {
    // Returns unless this toggle is on, so a call made as it switches off stores nothing.
    if (!soundOn || !soundOn->isOn()) return;
    // Starting music that already plays would restart it; it just keeps playing.
    if (cin::Object* o = obj.get())
        if (auto* src = o->get<cin::AudioSource>(); src && !src->isPlaying()) src->play();
    cin::Preferences::SetInt("Sound", 0);
    cin::log::write("playing");
}

void AUDIO_CON::SoundOff() {
    if (!soundOff || !soundOff->isOn()) return;
    if (cin::Object* o = obj.get())
        if (auto* src = o->get<cin::AudioSource>()) src->pause();
    cin::Preferences::SetInt("Sound", 1);
    cin::log::write("not playing");
}
