// The effect player registers itself once per game screen.
#include "menus/SfxManager.h"

#include "platform/scene.h"

cin::Ref<SfxManager> SfxManager::sfxm;

void SfxManager::onStart() {
    cin::scene::keepSingle(sfxm, this);
}
