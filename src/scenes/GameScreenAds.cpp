// The game screen's advert manager, which pays for hints, and its not-ready notice.
#include "ads/AdManager.h"
#include "platform/build.h"
#include "scenes/NoAdPopUp.h"
#include "scenes/ScreenParts.h"

namespace cin {

// The hint's reward goes back to the controller that asks for it, so the manager needs none.
void addGameScreenAds(ScreenParts& parts, GameManager* /*gm*/) {
    auto* manager = build::node("AdManager", parts.canvas, {0, 0})->add<AdManager>();
    manager->noAdPopUp = addNoAdPopUp(parts.popups);
}

}  // namespace cin
