// The daily board's seed from the date, the date as the player reads it, and the archive.
#include "model/DailyBoard.h"

#include <chrono>
#include <cstdio>

namespace model {

namespace {

// The products are meant to overflow: unsigned arithmetic wraps modulo 2^64, so the result is the
// same on every platform.
uint64_t splitMix64(uint64_t x) {
    uint64_t z = x + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

std::optional<BoardCode> dailyCode(int32_t day, std::string_view levelType) {
    const int row = levelTypeIndex(levelType);
    if (row < 0) return std::nullopt;
    // Every side in kLevelTable is below 32, so no two pairs of day and size share an x: day 1
    // gives 40 for 8x8 and 52 for 20x20, and day 2 starts at 72. Changing the factor or a side
    // changes which boards the days get.
    const uint64_t x = uint64_t(int64_t(day)) * 32u + uint64_t(kLevelTable[size_t(row)].side);
    return BoardCode{std::string(kLevelTable[size_t(row)].name),
                     uint32_t(splitMix64(x) % kBoardCodeSeeds)};
}

std::optional<Board> dailyBoard(int32_t day, std::string_view levelType, int32_t practiseLevel) {
    const std::optional<BoardCode> code = dailyCode(day, levelType);
    if (!code) return std::nullopt;
    Board b = boardFromCode(*code, practiseLevel);
    // The board is built from its code alone, so the day has to be set on it afterwards.
    b.dailyDay = day;
    return b;
}

std::string formatDate(int32_t day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    // Room for the ten characters of a four-digit year's date and the closing zero; snprintf would
    // cut a longer text rather than write past the end.
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return out;
}

std::vector<DailyArchiveEntry> dailyArchive(int32_t today, std::string_view levelType,
                                            const DailyCompletions& done) {
    std::vector<DailyArchiveEntry> archive;
    // An unknown level type is the one case in which dailyCode returns nothing, so this check is
    // what allows its result to be dereferenced in the loop.
    if (levelTypeIndex(levelType) < 0) return archive;
    archive.reserve(size_t(kDailyArchiveDays));
    // With 30 days, back runs from 0 to 29, so the last entry is today - 29.
    for (int32_t back = 0; back < kDailyArchiveDays; ++back) {
        const int32_t day = today - back;
        const BoardCode code = *dailyCode(day, levelType);
        archive.push_back({day, formatDate(day), *board_code::encode(code.levelType, code.seed),
                           done.completed(day, levelType)});
    }
    return archive;
}

}  // namespace model
