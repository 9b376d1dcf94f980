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
    std::string shown = model::formatDuration(std::floor(g->board().secondsPlayed));
    if (t->text != shown) t->text = std::move(shown);
}
