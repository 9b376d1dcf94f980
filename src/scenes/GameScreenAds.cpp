// The game screen's advert manager, which pays for hints, and its not-ready notice.
#include "ads/AdManager.h"
#include "platform/build.h"
#include "puzzle/GameManager.h"
#include "scenes/NoAdPopUp.h"
#include "scenes/ScreenParts.h"

namespace cin {

// The controller asks this manager for the hint's advert; the reward goes back to the controller
// with the request, so the manager needs no reference to it.
void addGameScreenAds(ScreenParts& parts, GameManager* gm) {
    auto* manager = build::node("AdManager", parts.canvas, {0, 0})->add<AdManager>();
    manager->noAdPopUp = addNoAdPopUp(parts.popups);
    if (gm) gm->adverts = manager;
}

}  // namespace cin
