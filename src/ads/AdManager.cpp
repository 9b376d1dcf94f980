// The advert manager's registration and show request (no advert source is wired in yet).
#include "ads/AdManager.h"

#include "platform/log.h"
#include "platform/scene.h"

cin::Ref<AdManager> AdManager::adm;
cin::Ref<AdManager> AdManager::_instance;

AdManager* AdManager::Instance() {
    if (!_instance) _instance = cin::scene::findFirst<AdManager>(true);
    return _instance.get();
}

void AdManager::onStart() {
    if (!adm)
        adm = this;
    else
        cin::scene::destroy(object());
}

void AdManager::ShowRewardedAd() {
    cin::log::write("Rewarded ad is not ready yet");
    if (cin::Object* p = NoAdPopUp.get()) p->setActive(true);
}
