// The music player's single instance and its first play or pause.
#include "menus/MusicPlayer.h"

#include "model/StoreMapping.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "state/GameStore.h"

void MusicPlayer::onCreate() {
    if (cin::scene::findAllWithTag("Audio").size() >= 2) {
        cin::scene::destroy(object());
        return;
    }
    cin::scene::keepAcrossLoads(object());
}

void MusicPlayer::onStart() {
    auto* src = object()->get<cin::AudioSource>();
    if (!src) return;
    if (!model::store::soundOn(game_store::preferences()))
        src->pause();
    else if (!src->isPlaying())  // the sound switch may have started it already
        src->play();
}
