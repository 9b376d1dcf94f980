// The board in play as a plain value: what it was made for, its digits, its hidden numbers and
// what has been found, readable and writable as JSON so a board survives the game screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HiddenNumber {
    std::string digits;  // read from the start tile to the end tile
    int32_t start = 0;   // tile index
    int32_t end = 0;
    bool found = false;

    bool operator==(const HiddenNumber&) const = default;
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
    std::string levelType;      // "LevelType" when the board was made
    int32_t practiseLevel = 0;  // "PractiseLevels" when the board was made
    int32_t side = 0;
    std::string digits;  // one decimal digit per tile, in index order
    std::vector<HiddenNumber> numbers;
    std::vector<FoundLine> lines;
    int32_t foundCount = 0;
    double secondsPlayed = 0;  // time on screen with the window focused

    bool operator==(const Board&) const = default;

    bool complete() const { return !numbers.empty() && foundCount >= int32_t(numbers.size()); }
    // True when the board was made for this level type and practice progress.
    bool madeFor(const std::string& type, int32_t practiceLevel) const {
        return levelType == type && practiseLevel == practiceLevel;
    }

    std::string toJson() const;
    // The board written by toJson, checked to be one the game could have made and the player
    // could have reached; nothing (and the reason in `why`) for anything else.
    static std::optional<Board> fromJson(std::string_view json, std::string& why);
    // Why the board is not a consistent board in play; empty when it is.
    std::string fault() const;
};
