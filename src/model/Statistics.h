// The player's record of completed boards as a value: how many of each size, how fast, and the
// streak of days with a completed board.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/LevelRules.h"

namespace model {

class Statistics {
  public:
    // The board sides the game plays, the practice boards' first, then the level types'.
    static constexpr std::array<int32_t, kLevelTypeCount + 1> kSides = [] {
        std::array<int32_t, kLevelTypeCount + 1> sides{kPracticeSide};
        for (size_t i = 0; i < kLevelTypeCount; ++i) sides[i + 1] = kLevelTable[i].side;
        return sides;
    }();

    // The longest play time a board counts with, 30 days: a stored time beyond it is none the
    // game measured.
    static constexpr double kMaxPlaySeconds = 30.0 * 24 * 3600;
    // A stored record longer than this is not read (a record of a lifetime of boards is a few
    // hundred kilobytes).
    static constexpr size_t kMaxJsonBytes = size_t{4} * 1024 * 1024;

    struct SizeRecord {
        int32_t completed = 0;
        double bestSeconds = 0;    // 0 when none is completed
        double medianSeconds = 0;  // of every completed board of the size
    };

    // The record written by toJson; nothing (and the reason in `why`) for anything else. A time
    // out of range is left out, keeping the rest of the record.
    static std::optional<Statistics> fromJson(std::string_view json, std::string& why);
    std::string toJson() const;

    // Counts one completed board of side `side` played for `seconds`, on day `today` (days since
    // 1970-01-01). A side the game does not play counts towards the streak only.
    void recordCompletion(int32_t side, double seconds, int32_t today);

    SizeRecord size(int32_t side) const;
    // Days in a row, up to today, with a completed board; a streak whose last day is yesterday
    // still stands (today's board may yet come).
    int32_t currentStreak(int32_t today) const;

    bool operator==(const Statistics&) const = default;

  private:
    std::map<int32_t, std::vector<int64_t>> millis_;  // completion times per side
    int32_t lastDay_ = 0;
    int32_t streak_ = 0;
};

// "0:42", "12:05", "1:02:03".
std::string formatDuration(double seconds);

}  // namespace model
