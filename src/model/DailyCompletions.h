// The daily boards the player has completed, by board day and size, and the daily streak they
// make; kept under "DailyCompleted" as JSON.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/LevelRules.h"

namespace model {

class DailyCompletions {
  public:
    // Counts the daily board of day `boardDay` (days since 1970-01-01, local calendar) and
    // `levelType` completed on day `today`. A board played again keeps its first completion; a
    // level type outside kLevelTable is not counted.
    void markCompleted(int32_t boardDay, std::string_view levelType, int32_t today);
    bool completed(int32_t boardDay, std::string_view levelType) const;
    // The day the board was first completed, if it was.
    std::optional<int32_t> completedOn(int32_t boardDay, std::string_view levelType) const;

    // Days in a row, up to today, on which a daily board of any size was completed in time: a
    // day's board counts when completed that day or the next (a board in play over midnight
    // stays its own day's board), not when caught up later from the archive. A streak whose
    // last day is yesterday still stands: today's board may yet come.
    int32_t streak(int32_t today) const;

    // {"10x10": [[board day, completed on], ...], ...}: one list per level type with a daily
    // completed, in board-day order.
    std::string toJson() const;
    // The record written by toJson; entries of level types the game does not have are left
    // out. Nothing, and the reason in `why`, for anything else.
    static std::optional<DailyCompletions> fromJson(std::string_view json, std::string& why);

    bool operator==(const DailyCompletions&) const = default;

  private:
    // Per row of kLevelTable: board day -> the day it was first completed.
    std::array<std::map<int32_t, int32_t>, kLevelTypeCount> completed_;
};

}  // namespace model
