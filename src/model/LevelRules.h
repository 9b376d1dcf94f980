// The figures of every kind of board in one table: side, numbers, run length, line width, digit
// rule and grid shape, chosen by the level type and the practice progress.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace model {

inline constexpr int32_t kLastPracticeLevel = 3;

// Index of `type` in kLevelTable, or -1 for any other text.
int levelTypeIndex(std::string_view type);
// Practice boards are played while the stored practice progress is at most 3.
constexpr bool isPractice(int32_t practiseLevels) {
    return practiseLevels <= kLastPracticeLevel;
}

// How a board's digits are drawn: by the practice, 8x8 or 10x10 table of tile ranges, the same
// spread for every tile, or not at all (an unknown level type shows the digit drawn last).
enum class DigitRule { Practice, EightByEight, TenByTen, Spread, KeepLast };

// The board grid's column count and cell size in layout units.
struct GridShape {
    int32_t columns = 0;
    float cellWidth = 0;
    float cellHeight = 0;
    bool operator==(const GridShape&) const = default;
};

// One row per level type the level chooser offers, in its order: the one place a board size's
// figures live. Practice boards (6 by 6, 3 numbers of 5 tiles) are played on the level type
// chosen, whatever its row says.
struct LevelTypeRow {
    std::string_view name;  // the level button's name, stored as the level type
    int32_t side;
    float lineWidth;
    DigitRule digitRule;
    GridShape gridShape;
};
inline constexpr std::array<LevelTypeRow, 5> kLevelTable{{
    {"8x8", 8, 0.45f, DigitRule::EightByEight, {8, 73, 95}},
    {"10x10", 10, 0.37f, DigitRule::TenByTen, {10, 60, 75}},
    {"12x12", 12, 0.32f, DigitRule::Spread, {12, 50, 62}},
    {"15x15", 15, 0.25f, DigitRule::Spread, {15, 38, 49}},
    {"20x20", 20, 0.19f, DigitRule::Spread, {20, 28, 35}},
}};
inline constexpr size_t kLevelTypeCount = kLevelTable.size();
inline constexpr int32_t kPracticeSide = 6;

struct LevelRules {
    bool practice = false;
    int32_t side = 8;         // tiles per row and per column
    int32_t numberCount = 9;  // hidden numbers
    int32_t runLength = 6;    // tiles per hidden number
    DigitRule digitRule = DigitRule::KeepLast;
    std::optional<float> lineWidth;      // none: the line renderer's own default
    std::optional<GridShape> gridShape;  // none: the grid as the screen layout made it
    // The square cell the controller gives every tile: 600 / side - 2 whole units.
    int32_t squareCell() const { return 600 / side - 2; }

    bool operator==(const LevelRules&) const = default;
};

// The board of `levelType` at practice progress `practiseLevels`. An unknown level type keeps
// the default 8 by 8 board, draws no digits and leaves the line width and grid alone.
LevelRules levelRules(std::string_view levelType, int32_t practiseLevels);

}  // namespace model
