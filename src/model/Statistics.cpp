// Reading, counting and writing the record of completed boards.
#include "model/Statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace model {

namespace {

bool knownSide(int32_t side) {
    return std::find(Statistics::kSides.begin(), Statistics::kSides.end(), side) !=
           Statistics::kSides.end();
}

// 64 bits are needed: 2,592,000 seconds make 2,592,000,000 milliseconds, more than an int32_t
// holds.
constexpr int64_t kMaxPlayMillis = int64_t(Statistics::kMaxPlaySeconds) * 1000;

bool isInt32(const json& v) {
    return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
}

}  // namespace

std::optional<Statistics> Statistics::fromJson(std::string_view text, std::string& why) {
    // Tested before parsing, so an oversized text costs no parse.
    if (text.size() > kMaxJsonBytes) {
        why = "it is " + std::to_string(text.size()) + " bytes long";
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("times") || !doc["times"].is_object()) {
        why = "no \"times\" object";
        return std::nullopt;
    }
    if (!doc.contains("lastDay") || !isInt32(doc["lastDay"]) || !doc.contains("streak") ||
        !isInt32(doc["streak"])) {
        why = "no whole \"lastDay\" and \"streak\"";
        return std::nullopt;
    }
    // Filled locally and returned only at the end, so a refusal halfway through hands out no
    // partial record.
    Statistics s;
    for (const auto& [key, times] : doc["times"].items()) {
        int32_t side = 0;
        if (std::sscanf(key.c_str(), "%d", &side) != 1 || !knownSide(side)) {
            why = "times of a board side the game does not play: " + key;
            return std::nullopt;
        }
        if (!times.is_array()) {
            why = "the times of side " + key + " are not a list";
            return std::nullopt;
        }
        // The side gets its entry even when its list is empty or every time in it is dropped;
        // size() therefore tests for an empty list as well as a missing one.
        std::vector<int64_t>& list = s.millis_[side];
        for (const json& t : times) {
            if (!t.is_number_integer()) {
                why = "a time of side " + key + " is not a whole number of milliseconds";
                return std::nullopt;
            }
            // One time no board can take is dropped on its own, so that it cannot cost the
            // record: the next completion writes the record back whole.
            if (t.is_number_unsigned()
                    ? t.get<uint64_t>() > kMaxPlayMillis
                    : (t.get<int64_t>() < 0 || t.get<int64_t>() > kMaxPlayMillis))
                continue;
            list.push_back(t.get<int64_t>());
        }
    }
    s.lastDay_ = doc["lastDay"].get<int32_t>();
    // A negative stored streak reads as 0, which the other methods take as no streak.
    s.streak_ = std::max(0, doc["streak"].get<int32_t>());
    return s;
}

std::string Statistics::toJson() const {
    json times = json::object();
    // JSON object keys are text, so side 8 is written as "8" and fromJson turns it back into a
    // number.
    for (const auto& [side, list] : millis_) times[std::to_string(side)] = list;
    return json{{"times", times}, {"lastDay", lastDay_}, {"streak", streak_}}.dump();
}

void Statistics::recordCompletion(int32_t side, double seconds, int32_t today) {
    // NaN and times past the longest count as the longest, never as an overflowed number.
    const double bounded = seconds >= 0 ? std::min(seconds, kMaxPlaySeconds) : 0.0;
    // NaN fails the comparison above and would count as 0, so it needs this test of its own. A
    // negative time does stay at 0.
    const double counted = std::isnan(seconds) ? kMaxPlaySeconds : bounded;
    if (knownSide(side)) millis_[side].push_back(std::llround(counted * 1000.0));
    // The streak is tested too because a new record has lastDay_ 0, which alone could pass for a
    // board completed on day 0.
    if (streak_ > 0 && lastDay_ == today) {
        // Another board on a day already counted.
    } else if (streak_ > 0 && lastDay_ == int64_t(today) - 1) {
        // At the largest int32_t the streak stays put instead of overflowing.
        if (streak_ < INT32_MAX) ++streak_;
    } else {
        // Reached by the first board, after a missed day, and when today lies before the last
        // counted day.
        streak_ = 1;
    }
    lastDay_ = today;
}

Statistics::SizeRecord Statistics::size(int32_t side) const {
    SizeRecord r;
    const auto it = millis_.find(side);
    if (it == millis_.end() || it->second.empty()) return r;
    // Sorting a copy leaves the stored list in the order the boards were completed.
    std::vector<int64_t> times = it->second;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    r.completed = int32_t(n);
    r.bestSeconds = double(times.front()) / 1000.0;
    // With an even count the two middle times are averaged: 40000, 50000, 70000 and 90000 give
    // 60000, so 60 seconds.
    const double middle =
        n % 2 == 1 ? double(times[n / 2]) : (double(times[n / 2 - 1]) + double(times[n / 2])) / 2.0;
    r.medianSeconds = middle / 1000.0;
    return r;
}

int32_t Statistics::currentStreak(int32_t today) const {
    if (streak_ <= 0) return 0;
    // Nothing is reset here: a broken streak only reads as 0 until recordCompletion starts it
    // again at 1. The subtraction is done in 64 bits so that the smallest today cannot overflow.
    return lastDay_ == today || lastDay_ == int64_t(today) - 1 ? streak_ : 0;
}

std::string formatDuration(double seconds) {
    // Rounded to whole seconds before the split, so 59.6 reads "1:00" and never "0:60".
    const long total = std::lround(std::max(0.0, seconds));
    const long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char out[32];
    if (h > 0)
        std::snprintf(out, sizeof out, "%ld:%02ld:%02ld", h, m, s);
    else
        std::snprintf(out, sizeof out, "%ld:%02ld", m, s);
    return out;
}

}  // namespace model
