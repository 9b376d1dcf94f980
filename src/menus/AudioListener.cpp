// Keeping one listener object.
#include "menus/AudioListener.h"

#include "platform/scene.h"

// Keeps its object across screen loads when the search finds exactly one, else destroys it.
void AudioListener::onCreate() {
    if (cin::scene::findAll<AudioListener>().size() == 1)
        cin::scene::keepAcrossLoads(object());
    else
        cin::scene::destroy(object());
}
