// The game screen's advert manager.
#include "ads/AdManager.h"
#include "scenes/Build.h"
#include "scenes/ScreenParts.h"

namespace cin {

void addGameScreenAds(ScreenParts& parts, GameManager*) {
    build::node("AdManager", parts.canvas)->add<AdManager>();
}

}  // namespace cin
