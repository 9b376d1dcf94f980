// The advert manager: the only class that talks to the advertising SDK.
#pragma once

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

class GameManager;

class AdManager : public cin::Behaviour {
  public:
    int adtype = 0;
    cin::Ref<GameManager> gm;
    cin::ObjectRef NoAdPopUp;

    static cin::Ref<AdManager> adm;
    // The live advert manager, looked up when the cache is absent.
    static AdManager* Instance();

    void onStart() override;
    // Shows the rewarded advert for a hint.
    void ShowRewardedAd();

  private:
    static cin::Ref<AdManager> _instance;
};
