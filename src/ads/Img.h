// The sixteen gallery wallpapers' own lock state: "AdLock1" … "AdLock16", an advert request
// per wallpaper, and the unlock an earned reward brings.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"

class AdManager;

class Img : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::Ref<AdManager> Adm;
    // Wallpaper N's lock object and toggle object at index N - 1 (Lock1 … Lock16, Tgl1 … Tgl16).
    std::array<cin::ObjectRef, 16> Lock;
    std::array<cin::ObjectRef, 16> Tgl;

    // Wallpapers whose advert has been asked for and whose reward has not come yet: I1 … I16
    // at index N - 1. Forgotten when the gallery opens again.
    static std::array<bool, 16> I;

    void onStart() override;

    // Advert requests of wallpapers 1 to 16 (hint-purpose requests to `Adm`).
    void Img_AdPlayer1() { play(1); }
    void Img_AdPlayer2() { play(2); }
    void Img_AdPlayer3() { play(3); }
    void Img_AdPlayer4() { play(4); }
    void Img_AdPlayer5() { play(5); }
    void Img_AdPlayer6() { play(6); }
    void Img_AdPlayer7() { play(7); }
    void Img_AdPlayer8() { play(8); }
    void Img_AdPlayer9() { play(9); }
    void Img_AdPlayer10() { play(10); }
    void Img_AdPlayer11() { play(11); }
    void Img_AdPlayer12() { play(12); }
    void Img_AdPlayer13() { play(13); }
    void Img_AdPlayer14() { play(14); }
    void Img_AdPlayer15() { play(15); }
    void Img_AdPlayer16() { play(16); }

    // Store and show the unlock of wallpaper N.
    void Ad_Reward1() { reward(1); }
    void Ad_Reward2() { reward(2); }
    void Ad_Reward3() { reward(3); }
    void Ad_Reward4() { reward(4); }
    void Ad_Reward5() { reward(5); }
    void Ad_Reward6() { reward(6); }
    void Ad_Reward7() { reward(7); }
    void Ad_Reward8() { reward(8); }
    void Ad_Reward9() { reward(9); }
    void Ad_Reward10() { reward(10); }
    void Ad_Reward11() { reward(11); }
    void Ad_Reward12() { reward(12); }
    void Ad_Reward13() { reward(13); }
    void Ad_Reward14() { reward(14); }
    void Ad_Reward15() { reward(15); }
    void Ad_Reward16() { reward(16); }

    // Hands an earned reward to every pending wallpaper of the live gallery.
    static void rewardPending();
    // Forgets every pending wallpaper (a request found no advert).
    static void dropPending();

  private:
    void play(int n);
    void reward(int n);
};
