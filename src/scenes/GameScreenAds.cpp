// The game screen's advert manager, which pays for hints, and its not-ready notice.
#include "ads/AdManager.h"
#include "puzzle/GameManager.h"
#include "platform/build.h"
#include "scenes/NoAdPopUp.h"
#include "scenes/ScreenParts.h"

namespace cin {

void addGameScreenAds(ScreenParts& parts, GameManager* gm) {
    auto* manager = build::node("AdManager", parts.canvas, {0, 0})->add<AdManager>();
    manager->gm = gm;
    manager->NoAdPopUp = addNoAdPopUp(parts.popups);
}

}  // namespace cin
