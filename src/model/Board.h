// The board in play as a plain value: what it was made for, its digits, its hidden numbers with
// what has been found, the lines finds left and the time played; made from its level's rules and
// random draws, played by selections from one tile to another, and kept as JSON between screens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/LevelRules.h"
#include "model/RandomDraw.h"
#include "model/Selection.h"

namespace model {

struct HiddenNumber {
    std::string digits;  // read from the start tile to the end tile
    int32_t start = 0;   // tile index: the top end, or the left end of a run across
    int32_t end = 0;
    bool found = false;

    bool operator==(const HiddenNumber&) const = default;
    // Whether a selection between tiles `a` and `b`, in either order, joins this number's ends.
    bool joinedBy(int32_t a, int32_t b) const {
        return (a == start && b == end) || (a == end && b == start);
    }
};

// The line a find left on the board.
struct FoundLine {
    int32_t from = 0;  // the tiles the player's selection joined, in the order it was made
    int32_t to = 0;
    int32_t colour = 0;  // the list position whose line colour it took
    std::string name;    // the line object's name

    bool operator==(const FoundLine&) const = default;
};

struct Board {
    std::string levelType;      // the level type the board was made for
    int32_t practiseLevel = 0;  // the practice progress it was made at
    int32_t side = 0;
    std::string digits;  // one decimal digit per tile, in index order
    std::vector<HiddenNumber> numbers;
    std::vector<FoundLine> lines;
    int32_t foundCount = 0;
    double secondsPlayed = 0;  // time on screen with the window focused
    // The code that names the board (model/BoardCode.h); none for a board made without one (a
    // practice board, or one kept by an earlier version).
    std::optional<std::string> code;
    // The day (since 1970-01-01, local calendar) whose daily board this is; none otherwise. A
    // board in play over midnight stays its own day's board.
    std::optional<int32_t> dailyDay;
    int32_t hintsShown = 0;  // hint lines shown on this board, for the result to share

    bool operator==(const Board&) const = default;

    // Draws of one hidden number's run before the last one drawn is kept as it is.
    static constexpr int32_t kMostDrawsPerNumber = 64;
    // A new board for `levelType` at practice progress `practiseLevel`: every tile filled by the
    // level's digit rule, then the level's count of random straight runs read off the tiles. With
    // `distinctNumbers` a run whose digits are listed already is drawn again (at most
    // kMostDrawsPerNumber draws in all), so each listed number is there once; without it every
    // number takes its first draw, and two may read alike.
    static Board make(const std::string& levelType, int32_t practiseLevel, RandomDraw& draw,
                      bool distinctNumbers = true);

    int32_t tileCount() const { return side * side; }
    // The digit on tile `i`, or -1 off the board.
    int32_t digitAt(int32_t i) const;
    bool complete() const { return !numbers.empty() && foundCount >= int32_t(numbers.size()); }

    // The player's selection from tile `from` to tile `to`: every listed number whose ends it
    // joins is marked found, and the outcome says what the player is to see and hear.
    SelectionOutcome select(int32_t from, int32_t to);
    // The list position a hint shows: the first number not yet found.
    std::optional<int32_t> hintTarget() const;
    // The colour of the kept line that joins number `k`'s ends, or `k`'s own without one.
    int32_t colourOfFind(int32_t k) const;
    // A find's line stays on the board.
    void keepLine(FoundLine line) { lines.push_back(std::move(line)); }
    void clearLines() { lines.clear(); }

    std::string toJson() const;
    // The board written by toJson, checked to be one the game could have made and the player
    // could have reached; nothing (and the reason in `why`) for anything else.
    static std::optional<Board> fromJson(std::string_view json, std::string& why);
    // Why the board is not a consistent board in play; empty when it is.
    std::string fault() const;
};

}  // namespace model
