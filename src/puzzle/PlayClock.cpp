// The clock shows whole seconds, so its text changes once a second and no more.
#include "puzzle/PlayClock.h"

#include <cmath>

#include "model/Statistics.h"
#include "model/StoreMapping.h"
#include "platform/object.h"
#include "puzzle/GameManager.h"
#include "state/GameStore.h"

void PlayClock::onStart() {
    object()->setActive(model::store::showClock(game_store::preferences()));
    onUpdate();
}

void PlayClock::onUpdate() {
    const GameManager* g = gm.get();
    cin::Text* t = text.get();
    if (!g || !t) return;
    const double seconds = std::floor(g->board().secondsPlayed);
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    t->text = model::formatDuration(seconds);
}
