// When the desktop review dialog may appear, as a phone's review service decides it: never
// after the player has rated, at most three times per installation, at least 30 days apart.
#pragma once

#include <cstdint>

namespace cin {

class ReviewPolicy {
  public:
    static constexpr int32_t kMostShows = 3;
    static constexpr int32_t kDaysApart = 30;
    // The policy's own keys in the preference store.
    static constexpr const char* kTimesShownKey = "ReviewDialog.timesShown";
    static constexpr const char* kLastShownDayKey = "ReviewDialog.lastShownDay";
    static constexpr const char* kRatedKey = "ReviewDialog.rated";

    // `today` counts days since 1970-01-01.
    static bool mayShow(int32_t today);
    static void shown(int32_t today);
    static void rated();
};

}  // namespace cin
