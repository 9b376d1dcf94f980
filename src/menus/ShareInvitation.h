// The share control: an invitation to play, ending with the game's store page address.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/routine.h"

class ShareInvitation : public cin::Behaviour {
  public:
    std::string rateUsUrl;

    static constexpr const char* kSubject = "Cindralo";
    static constexpr const char* kText =
        "Download this Unique Puzzle and challenge you brain and your friends for downloading "
        "this game please visit to ";

    void onStart() override;
    void shareGame();

  private:
    cin::Routine shareRoutine();
};
