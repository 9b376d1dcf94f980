// The promotion feed request of the first screen: posts the form, reads the reply, fills the
// class-wide arrays and has the more-games screen build its buttons.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"

class MoreGames;

class Jason_Handler : public cin::Behaviour {
  public:
    std::string url;  // the promotion feed endpoint, set before the request starts

    // From the last successful reply, one element per feed entry, kept for the whole run.
    static inline std::vector<std::string> App_name;
    static inline std::vector<std::string> App_icon;
    static inline std::vector<std::string> App_packName;
    static inline std::vector<std::string> App_ios;

    cin::Ref<MoreGames> mg;  // set in the screen layout

    void onStart() override;

    // Posts "platform" = "android", "type" = "game" to `endpoint` and handles the reply.
    cin::Routine PostRequest(std::string endpoint);
    // Leaves for the start screen when the device has no network.
    void NetworkCheck();
    // Goes on to the start screen.
    void MoveToHome();
};
