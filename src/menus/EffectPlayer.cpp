// The effect player registers itself once per game screen.
#include "menus/EffectPlayer.h"

#include "platform/scene.h"

cin::Ref<EffectPlayer> EffectPlayer::current;

void EffectPlayer::onStart() {
    cin::scene::keepSingle(current, this);
}
