// The game screen's keys: the board's cursor and anchor marks, and the popups that Escape
// closes.
#include "scenes/GameScreenKeys.h"

#include "assets/Art.h"
#include "menus/ClosesOnEscape.h"
#include "platform/build.h"
#include "platform/scene.h"
#include "puzzle/BoardKeys.h"
#include "puzzle/GameManager.h"

namespace cin {

void addGameScreenKeys(ScreenParts& parts, GameManager* gm) {
    auto* keys = build::node("BoardKeys", parts.canvas, {0, 0})->add<BoardKeys>();
    keys->gm = gm;
    keys->mark = art::roundedRectOutline();
    keys->cursorColor = art::colors::sky;
    keys->anchorColor = art::colors::coral;

    Ref<GameManager> gmRef = gm;
    closeOnEscape(gm->rateUsPopup.get(), [gmRef] {
        if (gmRef) gmRef->rateLater();
    });
    // The won popup has no close button: Escape there leaves the board, as the back key does,
    // and while it shows the keys reach its buttons rather than the board beneath it.
    closeOnEscape(gm->wonPopup.get(), [] { scene::load(2); });
}

}  // namespace cin
