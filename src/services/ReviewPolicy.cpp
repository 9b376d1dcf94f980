// The review dialog's quota, kept in the preference store.
#include "services/ReviewPolicy.h"

#include "platform/preferences.h"

namespace cin {

bool ReviewPolicy::mayShow(int32_t today) {
    if (Preferences::GetInt(kRatedKey, 0) != 0) return false;
    if (Preferences::GetInt(kTimesShownKey, 0) >= kMostShows) return false;
    if (!Preferences::HasKey(kLastShownDayKey)) return true;
    // A last day in the future (the clock was set back) waits like a recent one.
    const int64_t since = int64_t(today) - Preferences::GetInt(kLastShownDayKey, 0);
    return since >= kDaysApart;
}

void ReviewPolicy::shown(int32_t today) {
    const int32_t times = Preferences::GetInt(kTimesShownKey, 0);
    Preferences::SetInt(kTimesShownKey, times < 0 ? 1 : times + 1);
    Preferences::SetInt(kLastShownDayKey, today);
}

void ReviewPolicy::rated() {
    Preferences::SetInt(kRatedKey, 1);
}

}  // namespace cin
