// Pausing and resuming the board.
#include "puzzle/PauseCover.h"

#include "platform/input.h"
#include "puzzle/GameManager.h"

// The components already on a cover are joined by this one; its node is switched off last, after
// the keys are claimed.
PauseCover* PauseCover::addTo(cin::Object* cover, GameManager* gm) {
    auto* p = cover->add<PauseCover>();
    p->gm = gm;
    cin::input::takeKeys(cover);
    cover->setActive(false);
    return p;
}

void PauseCover::onUpdate() {
    // The first key found ends the check, so two pressed together resume once.
    for (const cin::Key k : {cin::Key::P, cin::Key::Space, cin::Key::Return, cin::Key::Escape})
        if (cin::input::ownKeyDown(object(), k)) {
            resume();
            return;
        }
}

void PauseCover::pause() {
    object()->setActive(true);
    object()->setAsLastSibling();
    if (GameManager* g = gm.get()) g->setPaused(true);
}

void PauseCover::resume() {
    object()->setActive(false);
    if (GameManager* g = gm.get()) g->setPaused(false);
}

// The cover's own active flag is the pause state, so no second flag can disagree.
bool PauseCover::paused() const {
    return object()->activeSelf();
}
