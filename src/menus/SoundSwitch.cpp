// The sound switch.
#include "menus/SoundSwitch.h"

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/preferences.h"
#include "platform/scene.h"

// Keeps two toggles, the music and the stored "Sound" value in step. The value is inverted: 0
// means sound on, 1 means off, and creation stores 0 when there is none.
void SoundSwitch::onCreate() {
    if (!cin::Preferences::HasKey("Sound")) cin::Preferences::SetInt("Sound", 0);
}

void SoundSwitch::onStart() {
    musicPlayer = cin::scene::findWithTag("Audio");
    // A stored 1 makes off true, which clears the on toggle and sets the other.
    const bool off = cin::Preferences::GetInt("Sound", 0) != 0;
    if (cin::Toggle* on = onToggle.get()) on->setIsOn(!off);
    if (cin::Toggle* o = offToggle.get()) o->setIsOn(off);
}

void SoundSwitch::turnSoundOn() {
    // A call while this toggle is off changes neither music nor setting.
    if (!onToggle || !onToggle->isOn()) return;
    // Starting music that already plays would restart it; it just keeps playing.
    if (cin::Object* o = musicPlayer.get())
        if (auto* src = o->get<cin::AudioSource>(); src && !src->isPlaying()) src->play();
    cin::Preferences::SetInt("Sound", 0);
    cin::log::write("playing");
}

void SoundSwitch::turnSoundOff() {
    if (!offToggle || !offToggle->isOn()) return;
    if (cin::Object* o = musicPlayer.get())
        if (auto* src = o->get<cin::AudioSource>()) src->pause();
    cin::Preferences::SetInt("Sound", 1);
    cin::log::write("not playing");
}
