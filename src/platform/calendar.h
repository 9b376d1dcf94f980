// The calendar date, for what the game counts by days (a streak of days with a completed board).
#pragma once

#include <cstdint>

namespace cin {

class CalendarService {
  public:
    virtual ~CalendarService() = default;
    // The player's local date today, as days since 1970-01-01.
    virtual int32_t today() = 0;
};

namespace calendar {
int32_t today();
}  // namespace calendar

}  // namespace cin
