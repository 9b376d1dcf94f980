// The completed daily boards: marking one, the streak they make, and their stored JSON form.
#include "model/DailyCompletions.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace model {

namespace {

using nlohmann::json;

// A stored record larger than this is not one the game wrote (some sixty years of dailies).
constexpr size_t kLongestJson = 1u << 20;

// Takes 64 bits so that fromJson can test a day before narrowing it; a cast alone would turn
// 2147483648 into -2147483648.
bool inDayRange(int64_t day) {
    return day >= std::numeric_limits<int32_t>::min() && day <= std::numeric_limits<int32_t>::max();
}

}  // namespace

void DailyCompletions::markCompleted(int32_t boardDay, std::string_view levelType, int32_t today) {
    const int row = levelTypeIndex(levelType);
    if (row < 0) return;
    // try_emplace leaves an existing entry alone, so replaying a board later cannot change its
    // completion day and with it the streak.
    completed_[size_t(row)].try_emplace(boardDay, today);
}

bool DailyCompletions::completed(int32_t boardDay, std::string_view levelType) const {
    return completedOn(boardDay, levelType).has_value();
}

std::optional<int32_t> DailyCompletions::completedOn(int32_t boardDay,
                                                     std::string_view levelType) const {
    const int row = levelTypeIndex(levelType);
    if (row < 0) return std::nullopt;
    const auto& days = completed_[size_t(row)];
    const auto it = days.find(boardDay);
    if (it == days.end()) return std::nullopt;
    return it->second;
}

int32_t DailyCompletions::streak(int32_t today) const {
    // A set of board days merges the sizes: two boards of one day count as one day.
    std::set<int32_t> inTime;
    // The difference is taken in 64 bits because two far-apart 32-bit days could overflow. Board
    // day 97 completed on 100 differs by 3 and is left out.
    for (const auto& days : completed_)
        for (const auto& [boardDay, on] : days)
            if (int64_t(on) - int64_t(boardDay) == 0 || int64_t(on) - int64_t(boardDay) == 1)
                inTime.insert(boardDay);
    int32_t day = today;
    // Steps back one day at most. With today 100 and days 98 and 99 in time, counting starts at 99
    // and gives 2; with only 98 in time, it gives 0.
    if (!inTime.contains(day)) --day;
    int32_t count = 0;
    while (inTime.contains(day)) {
        ++count;
        --day;
    }
    return count;
}

std::string DailyCompletions::toJson() const {
    json doc = json::object();
    for (size_t i = 0; i < kLevelTypeCount; ++i) {
        // Sizes without a completion get no key, so an empty record is written as {}.
        if (completed_[i].empty()) continue;
        json list = json::array();
        for (const auto& [boardDay, on] : completed_[i]) list.push_back({boardDay, on});
        doc[std::string(kLevelTable[i].name)] = std::move(list);
    }
    return doc.dump();
}

std::optional<DailyCompletions> DailyCompletions::fromJson(std::string_view text,
                                                           std::string& why) {
    // Checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > kLongestJson) {
        why = "it is longer than any record of daily boards";
        return std::nullopt;
    }
    // With exceptions turned off, a malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    DailyCompletions d;
    for (const auto& [levelType, list] : doc.items()) {
        if (!list.is_array()) {
            why = "the dailies of " + levelType + " are not a list";
            return std::nullopt;
        }
        // The row may be -1 here. Entries of an unknown level type are still checked like the
        // others, and a malformed one refuses the whole record; they are dropped only at the end.
        const int row = levelTypeIndex(levelType);
        for (const json& entry : list) {
            // The size is tested before the elements are read, since indexing a const array past
            // its end is undefined. A fraction such as 5.0 is not an integer here.
            if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_integer() ||
                !entry[1].is_number_integer()) {
                why = "a daily of " + levelType + " is not a pair of days";
                return std::nullopt;
            }
            const int64_t boardDay = entry[0].get<int64_t>(), on = entry[1].get<int64_t>();
            if (!inDayRange(boardDay) || !inDayRange(on)) {
                why = "a daily of " + levelType + " has a day out of range";
                return std::nullopt;
            }
            // If a board day is listed twice, the first entry wins, as in markCompleted.
            if (row >= 0) d.completed_[size_t(row)].try_emplace(int32_t(boardDay), int32_t(on));
        }
    }
    why.clear();
    return d;
}

}  // namespace model
