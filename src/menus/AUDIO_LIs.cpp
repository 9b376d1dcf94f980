// Keeping one listener object.
#include "menus/AUDIO_LIs.h"

#include "platform/scene.h"

// Survives screen loads if the search finds exactly one, otherwise destroys its object.
void AUDIO_LIs::onCreate() {
    if (cin::scene::findAll<AUDIO_LIs>().size() == 1)
        cin::scene::keepAcrossLoads(object());
    else
        cin::scene::destroy(object());
}
