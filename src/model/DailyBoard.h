// The daily board: one board a day for each size, the same for every player that day, made
// from the local date alone; and the archive of the last days with their codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Board.h"
#include "model/BoardCode.h"
#include "model/DailyCompletions.h"

namespace model {

// The seed of the daily board of day `day` (days since 1970-01-01 in the local calendar) and
// the level type of side `side`: with x = day * 32 + side as an unsigned 64-bit integer
// (modulo 2^64), the first output of SplitMix64 seeded with x, that is
//     z = x + 0x9E3779B97F4A7C15
//     z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9
//     z = (z ^ (z >> 27)) * 0x94D049BB133111EB
//     z = z ^ (z >> 31)
// (all modulo 2^64), keeping its lowest 30 bits. The board is the one its code names
// (boardFromCode): 2027-01-02 is day 20820, x = 666250 for 10x10, and its code 10-X46MYD-B.
std::optional<BoardCode> dailyCode(int32_t day, std::string_view levelType);
// The daily board of `day` and `levelType`, kept under practice progress `practiseLevel`.
std::optional<Board> dailyBoard(int32_t day, std::string_view levelType,
                                int32_t practiseLevel = kLastPracticeLevel + 1);

// "2027-01-02" for a day since 1970-01-01.
std::string formatDate(int32_t day);

inline constexpr int32_t kDailyArchiveDays = 30;

struct DailyArchiveEntry {
    int32_t day = 0;
    std::string date;  // formatDate(day)
    std::string code;  // the board's code, as shown and shared
    bool completed = false;

    bool operator==(const DailyArchiveEntry&) const = default;
};

// The daily boards of `levelType` from today back over kDailyArchiveDays days (today's
// first), each marked when completed; empty for a level type outside kLevelTable.
std::vector<DailyArchiveEntry> dailyArchive(int32_t today, std::string_view levelType,
                                            const DailyCompletions& done);

}  // namespace model
