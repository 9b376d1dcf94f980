// The board in play as JSON, and the checks that a stored board is one the game could have made.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "model/Board.h"
#include "model/BoardCode.h"
#include "model/Statistics.h"

namespace model {

using nlohmann::json;

namespace {

// A 20 by 20 board takes about 2 KB; anything far larger is not one of ours.
constexpr size_t kMaxJsonBytes = size_t{64} * 1024;
// The parser reports the outer object at depth 0, its two lists at 1 and their entries at 2, so a
// board written by toJson opens nothing at this depth.
constexpr int kMaxDepth = 4;

// Why the run from `start` to `end`, `length` tiles long, is not a straight run on a board of
// side `s` laid left to right, top to bottom or along a diagonal; empty when it is one.
std::string runFault(int32_t start, int32_t end, int32_t length, int32_t s) {
    const int32_t n = s * s;
    if (start < 0 || start >= n || end < 0 || end >= n) return "a run leaves the board";
    // Rows and columns are compared apart because the index difference alone would let a run wrap.
    // With s = 10 and length 4, tiles 8 to 11 differ by 3 but give rows 1 and cols -7, and are
    // refused; tiles 12 to 45 give rows 3 and cols 3, a run down to the right.
    const int32_t rows = end / s - start / s;
    const int32_t cols = end % s - start % s;
    const int32_t span = length - 1;
    // The ends have a fixed order: the same tiles named the other way round give negative rows, or
    // negative cols on one row, and match none of the four directions.
    const bool across = rows == 0 && cols == span;
    const bool down = cols == 0 && rows == span;
    const bool downRight = rows == span && cols == span;
    const bool downLeft = rows == span && cols == -span;
    if (!across && !down && !downRight && !downLeft) return "a run is not straight";
    return {};
}

// The index distance between neighbouring tiles of a run that runFault has accepted; length must
// be at least 2. On side 10, tiles 12 to 45 with length 4 give 33 / 3 = 11, one row down and one
// column right.
int32_t stepOf(int32_t start, int32_t end, int32_t length) {
    return (end - start) / (length - 1);
}

// Copies the value under key to out when its JSON type fits T. On a missing key or a wrong type it
// returns false and leaves out as it was.
template <class T>
bool read(const json& o, const char* key, T& out) {
    const auto it = o.find(key);
    if (it == o.end()) return false;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, double>) {
        if (!it->is_number()) return false;
    } else {
        if (!it->is_number_integer()) return false;
        // Read as 64 bits first, so that 3000000000 is refused instead of being cut down to 32
        // bits. A number written with a fraction, even 5.0, has already been turned away.
        const auto v = it->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

// The keys here must match those fromJson looks up. The code, the day and a hint count of zero are
// left out when there is nothing to keep, and fromJson then leaves those fields at their defaults.
std::string Board::toJson() const {
    json numbersJson = json::array();
    for (const HiddenNumber& h : numbers)
        numbersJson.push_back(
            {{"digits", h.digits}, {"start", h.start}, {"end", h.end}, {"found", h.found}});
    json linesJson = json::array();
    for (const FoundLine& l : lines)
        linesJson.push_back(
            {{"from", l.from}, {"to", l.to}, {"colour", l.colour}, {"name", l.name}});
    json doc = {{"levelType", levelType},
                {"practiseLevel", practiseLevel},
                {"side", side},
                {"digits", digits},
                {"numbers", std::move(numbersJson)},
                {"lines", std::move(linesJson)},
                {"foundCount", foundCount},
                {"secondsPlayed", secondsPlayed}};
    if (code) doc["code"] = *code;
    if (dailyDay) doc["dailyDay"] = *dailyDay;
    if (hintsShown > 0) doc["hintsShown"] = hintsShown;
    // A stored level type is outside input and need not be UTF-8: what is not is kept as U+FFFD
    // rather than ending the game.
    return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Works in three stages: the size and nesting are bounded, each field is read by type, and fault()
// then judges the board as a whole. Each refusal sets the reason before returning nothing.
std::optional<Board> Board::fromJson(std::string_view text, std::string& why) {
    if (text.size() > kMaxJsonBytes) {
        why = "it is " + std::to_string(text.size()) + " bytes long";
        return std::nullopt;
    }
    bool tooDeep = false;
    // Returning false drops only the nested part and the parse goes on, so the flag is needed to
    // refuse the whole text.
    json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t event, json&) {
        if (depth >= kMaxDepth && (event == json::parse_event_t::object_start ||
                                   event == json::parse_event_t::array_start)) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    const json doc = json::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error comes back as a discarded value.
    if (tooDeep || doc.is_discarded() || !doc.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    Board b;
    if (!read(doc, "levelType", b.levelType) || !read(doc, "practiseLevel", b.practiseLevel) ||
        !read(doc, "side", b.side) || !read(doc, "digits", b.digits) ||
        !read(doc, "foundCount", b.foundCount) || !read(doc, "secondsPlayed", b.secondsPlayed)) {
        why = "a field is missing or of the wrong type";
        return std::nullopt;
    }
    // A play time past any real one (the stored value is outside input) counts as the longest.
    b.secondsPlayed = std::min(b.secondsPlayed, Statistics::kMaxPlaySeconds);
    // A board kept by an earlier version has neither a code nor a day.
    if (doc.contains("code")) {
        std::string code;
        if (!read(doc, "code", code)) {
            why = "its code is not a text";
            return std::nullopt;
        }
        b.code = std::move(code);
    }
    if (doc.contains("dailyDay")) {
        int32_t day = 0;
        if (!read(doc, "dailyDay", day)) {
            why = "its daily day is not a whole number";
            return std::nullopt;
        }
        b.dailyDay = day;
    }
    if (doc.contains("hintsShown") && !read(doc, "hintsShown", b.hintsShown)) {
        why = "its hint count is not a whole number";
        return std::nullopt;
    }
    const auto numbersJson = doc.find("numbers");
    const auto linesJson = doc.find("lines");
    if (numbersJson == doc.end() || !numbersJson->is_array() || linesJson == doc.end() ||
        !linesJson->is_array()) {
        why = "the numbers or the lines are not lists";
        return std::nullopt;
    }
    for (const json& entry : *numbersJson) {
        HiddenNumber h;
        if (!entry.is_object() || !read(entry, "digits", h.digits) ||
            !read(entry, "start", h.start) || !read(entry, "end", h.end) ||
            !read(entry, "found", h.found)) {
            why = "a hidden number is malformed";
            return std::nullopt;
        }
        b.numbers.push_back(std::move(h));
    }
    for (const json& entry : *linesJson) {
        FoundLine l;
        if (!entry.is_object() || !read(entry, "from", l.from) || !read(entry, "to", l.to) ||
            !read(entry, "colour", l.colour) || !read(entry, "name", l.name)) {
            why = "a found line is malformed";
            return std::nullopt;
        }
        b.lines.push_back(std::move(l));
    }
    // An empty reason accepts the board and also clears any text the caller had left in why.
    why = b.fault();
    if (!why.empty()) return std::nullopt;
    return b;
}

// The order of the checks matters, since the early ones make the later ones possible: the side is
// matched to the level's before it is multiplied, the digit count is known before runs index the
// digits, and a line's colour is checked before it picks a number.
std::string Board::fault() const {
    const LevelRules rules = levelRules(levelType, practiseLevel);
    const int32_t expectedSide = rules.side;
    if (side != expectedSide)
        return "its side is " + std::to_string(side) + " where the level gives " +
               std::to_string(expectedSide);
    if (digits.size() != size_t(side) * size_t(side))
        return "it has " + std::to_string(digits.size()) + " digits for " +
               std::to_string(side * side) + " tiles";
    for (const char c : digits)
        if (c < '0' || c > '9') return "a tile holds something other than a digit";
    const size_t expectedCount = size_t(rules.numberCount);
    const int32_t length = rules.runLength;
    if (numbers.size() != expectedCount)
        return "it hides " + std::to_string(numbers.size()) + " numbers instead of " +
               std::to_string(expectedCount);
    int32_t found = 0;
    // Two numbers with the same digits are accepted, because make can keep a repeated run once its
    // draws are used up.
    for (const HiddenNumber& h : numbers) {
        if (std::string f = runFault(h.start, h.end, length, side); !f.empty()) return f;
        const int32_t step = stepOf(h.start, h.end, length);
        std::string read;
        // With start 12, step 11 and length 4 this reads tiles 12, 23, 34 and 45; runFault has
        // already shown that the last one is on the board.
        for (int32_t j = 0; j < length; ++j)
            read += digits[size_t(h.start) + size_t(j) * size_t(step)];
        if (read != h.digits) return "a number does not read its digits off the board";
        found += h.found ? 1 : 0;
    }
    if (found != foundCount) return "its found count disagrees with its found numbers";
    // A finished board is not one in play. An empty list of numbers would be refused here too, as
    // 0 >= 0.
    if (foundCount >= int32_t(numbers.size())) return "it is already complete";
    // fromJson caps only long times, so a negative one reaches this check.
    if (!std::isfinite(secondsPlayed) || secondsPlayed < 0) return "its play time is not a time";
    for (const FoundLine& l : lines) {
        if (l.colour < 0 || size_t(l.colour) >= numbers.size() || l.name.empty())
            return "a found line has no colour or name";
        const HiddenNumber& coloured = numbers[size_t(l.colour)];
        // A line takes its colour from a number already found, and must join that number's two
        // ends in either order.
        if (!coloured.found || !coloured.joinedBy(l.from, l.to))
            return "a line lies on no found number";
    }
    // Clearing the lines leaves found numbers without one, but no find leaves two.
    if (lines.size() > size_t(foundCount)) return "it has more lines than finds";
    if (hintsShown < 0) return "its hint count is below zero";
    if (code) {
        std::string refused;
        // decode forgives letter case, spaces and dashes, so the code is judged by the level type
        // it names and not by its spelling.
        const std::optional<BoardCode> named = board_code::decode(*code, refused);
        if (!named) return "its code is refused: " + refused;
        if (named->levelType != levelType) return "its code names another board size";
    }
    return {};
}

}  // namespace model
