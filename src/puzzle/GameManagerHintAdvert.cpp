// The hint control: a hint is paid for by a rewarded advert, asked of the screen's advert manager,
// whose reward comes back to this controller while it lives.
#include "ads/AdManager.h"
#include "platform/log.h"
#include "puzzle/GameManager.h"

void GameManager::askForHint() {
    hintAdvertPending = true;
    AdManager* ads = adverts.get();
    if (!ads) {
        cin::log::write("GameManager: no advert manager on this screen; the hint waits for one");
        return;
    }
    // A hint that found no advert stays asked for: the flag stays set for a later reward.
    ads->showRewardedAdvert(AdvertPurpose::Hint, [self = cin::Ref<GameManager>(this)] {
        GameManager* game = self.get();
        if (!game || !hintAdvertPending) return;
        game->hintEarned();
        hintAdvertPending = false;
    });
}
