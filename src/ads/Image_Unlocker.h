// The lock buttons of the twenty-wallpaper set: a press marks its wallpaper pending and asks
// for an advert; the earned reward stores the unlock of every pending wallpaper.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/ref.h"

class Image_Unlocker : public cin::Behaviour {
  public:
    // Pending requests: ad_1 … ad_20 at index N - 1.
    std::array<bool, 20> ad_{};

    // The screen's registered unlocker.
    static cin::Ref<Image_Unlocker> IMU;

    void onStart() override;

    // Handlers of the lock buttons of wallpapers 1 to 20.
    void pAd1() { ask(1); }
    void pAd2() { ask(2); }
    void pAd3() { ask(3); }
    void pAd4() { ask(4); }
    void pAd5() { ask(5); }
    void pAd6() { ask(6); }
    void pAd7() { ask(7); }
    void pAd8() { ask(8); }
    void pAd9() { ask(9); }
    void pAd10() { ask(10); }
    void pAd11() { ask(11); }
    void pAd12() { ask(12); }
    void pAd13() { ask(13); }
    void pAd14() { ask(14); }
    void pAd15() { ask(15); }
    void pAd16() { ask(16); }
    void pAd17() { ask(17); }
    void pAd18() { ask(18); }
    void pAd19() { ask(19); }
    void pAd20() { ask(20); }

    // Stores "lockbutton_N" = 1 for every pending wallpaper N and clears its flag.
    void desB();
    // Drops every pending request.
    void nads();

  private:
    void ask(int n);
    void PAD();
};
