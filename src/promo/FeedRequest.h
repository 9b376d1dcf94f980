// The promotion feed request of the first screen: posts the form, reads the reply, fills the
// class-wide arrays and has the more-games screen build its buttons.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"

class MoreGames;

class FeedRequest : public cin::Behaviour {
  public:
    std::string feedUrl;  // the promotion feed endpoint, set before the request starts

    // From the last successful reply, one element per feed entry, kept for the whole run.
    static inline std::vector<std::string> gameNames;
    static inline std::vector<std::string> gameIcons;
    static inline std::vector<std::string> gamePackages;
    static inline std::vector<std::string> gameIosIds;

    cin::Ref<MoreGames> moreGames;  // set in the screen layout

    void onStart() override;

    // Posts "platform" = "android", "type" = "game" to `endpoint` and handles the reply.
    cin::Routine postRequest(std::string endpoint);
    // Leaves for the start screen when the device has no network.
    void checkNetwork();
    // Goes on to the start screen.
    void goToStartScreen();
};
