// Reading, counting and writing the record of completed boards.
#include "menus/BoardStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/preferences.h"

using nlohmann::json;

namespace {

// Keeps finishing times per board side and a streak of days as one JSON text under a single
// preference key. Each completion loads the stored record, changes it and writes it back whole.
// The figures for a side are worked out on request from the loaded times, and a lapsed streak is
// noticed only when it is asked for or another board is recorded.
bool knownSide(int32_t side) {
    return std::find(std::begin(BoardStatistics::kSides), std::end(BoardStatistics::kSides),
                     side) != std::end(BoardStatistics::kSides);
}

bool isInt32(const json& v) {
    return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
}

}  // namespace

BoardStatistics BoardStatistics::load() {
    BoardStatistics s;
    if (!cin::Preferences::HasKey(kKey)) return s;
    // With exceptions turned off, broken text yields a discarded value, which the is_object test
    // rejects.
    const json doc = json::parse(cin::Preferences::GetString(kKey), nullptr, false);
    bool ok = doc.is_object() && doc.contains("times") && doc["times"].is_object() &&
              doc.contains("lastDay") && isInt32(doc["lastDay"]) && doc.contains("streak") &&
              isInt32(doc["streak"]);
    if (ok) {
        for (const auto& [key, times] : doc["times"].items()) {
            int32_t side = 0;
            if (std::sscanf(key.c_str(), "%d", &side) != 1 || !knownSide(side) ||
                !times.is_array()) {
                ok = false;
                break;
            }
            std::vector<int64_t>& list = s.millis_[side];
            for (const json& t : times) {
                if (!t.is_number_integer() || t.get<int64_t>() < 0) {
                    ok = false;
                    break;
                }
                list.push_back(t.get<int64_t>());
            }
        }
    }
    // One bad entry drops the whole record, lists already filled included, and the next completion
    // overwrites the stored text.
    if (!ok) {
        cin::log::write("BoardStatistics: the stored record is unreadable; counting starts anew");
        return {};
    }
    s.lastDay_ = doc["lastDay"].get<int32_t>();
    s.streak_ = std::max(0, doc["streak"].get<int32_t>());
    return s;
}

void BoardStatistics::recordCompletion(int32_t side, double seconds, int32_t today) {
    BoardStatistics s = load();
    if (knownSide(side)) s.millis_[side].push_back(std::llround(std::max(0.0, seconds) * 1000.0));
    // With streak 3 and last day 100, day 100 keeps 3, day 101 gives 4 and any other day starts
    // again at 1. An unknown side stores no time but still counts here.
    if (s.streak_ > 0 && s.lastDay_ == today) {
        // Another board on a day already counted.
    } else if (s.streak_ > 0 && s.lastDay_ == today - 1) {
        ++s.streak_;
    } else {
        s.streak_ = 1;
    }
    s.lastDay_ = today;
    cin::Preferences::SetString(kKey, s.toJson());
}

BoardStatistics::SizeRecord BoardStatistics::size(int32_t side) const {
    SizeRecord r;
    const auto it = millis_.find(side);
    if (it == millis_.end() || it->second.empty()) return r;
    std::vector<int64_t> times = it->second;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    r.completed = int32_t(n);
    r.bestSeconds = double(times.front()) / 1000.0;
    // An even count averages the two middle times: 10, 20, 30 and 50 seconds give 25.
    const double middle =
        n % 2 == 1 ? double(times[n / 2]) : (double(times[n / 2 - 1]) + double(times[n / 2])) / 2.0;
    r.medianSeconds = middle / 1000.0;
    return r;
}

int32_t BoardStatistics::currentStreak(int32_t today) const {
    if (streak_ <= 0) return 0;
    // Yesterday still counts, since today's board may yet be completed.
    return lastDay_ == today || lastDay_ == today - 1 ? streak_ : 0;
}

std::string BoardStatistics::toJson() const {
    json times = json::object();
    for (const auto& [side, list] : millis_) times[std::to_string(side)] = list;
    return json{{"times", times}, {"lastDay", lastDay_}, {"streak", streak_}}.dump();
}

std::string formatDuration(double seconds) {
    // Rounding before splitting carries over properly: 59.6 seconds gives 1:00, and 3725 gives
    // 1:02:05.
    const long total = std::lround(std::max(0.0, seconds));
    const long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char out[32];
    if (h > 0)
        std::snprintf(out, sizeof out, "%ld:%02ld:%02ld", h, m, s);
    else
        std::snprintf(out, sizeof out, "%ld:%02ld", m, s);
    return out;
}
