// The result of a completed board as one line of plain text to share, read out as it is by a
// screen reader: "Cindralo daily 2027-01-02 10x10 · 3:12 · no hints · code 10-X46MYD-B".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace model {

struct SharedResult {
    std::optional<int32_t> dailyDay;  // the daily board's day since 1970-01-01; none otherwise
    std::string levelType;
    double seconds = 0;  // the time the statistics count
    int32_t hintsUsed = 0;
    std::string code;  // the board's code; empty for a board without one (a practice board)

    bool operator==(const SharedResult&) const = default;
};

// "Cindralo daily <date> <level type> · <time> · <hints> · code <code>", the date and
// "daily" only for a daily board, the code only when there is one; the hints read "no hints",
// "1 hint" or "<n> hints", the time as the statistics show it.
std::string shareText(const SharedResult& result);

}  // namespace model
