// The player's progress as a value: practice boards, the chosen level type, the level counters
// of the level types and the boards completed of the chosen one, and what a completed board
// changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/LevelRules.h"

namespace model {

struct Progress {
    static constexpr std::array<int32_t, kLevelTypeCount> startingCounters() {
        std::array<int32_t, kLevelTypeCount> c{};
        c.fill(1);
        return c;
    }

    int32_t practiseLevels = 0;  // 1 to 3: the practice board to play; 4 or more: practice done
    std::string levelType;
    // In the order of kLevelTable; a counter starts at level 1.
    std::array<int32_t, kLevelTypeCount> levelCounters = startingCounters();
    int32_t boardsCompletedOfType = 0;  // boards completed while `levelType` was chosen

    bool operator==(const Progress&) const = default;

    LevelRules rules() const { return levelRules(levelType, practiseLevels); }
    bool practice() const { return isPractice(practiseLevels); }
    // The level shown on the game screen: one more than the boards completed of the type.
    int32_t levelShown() const { return boardsCompletedOfType + 1; }
    // The counter the game screen's level label shows: the chosen type's, the largest board's
    // for any other level type.
    int32_t chosenCounter() const;
    // True while every counter is at most 3, which holds exactly during the practice boards.
    bool countersInPractice() const;

    // Which counters a completed board set.
    using CountersSet = std::array<bool, kLevelTypeCount>;
    // The completing find: one more practice board, and the counters move: after practice the
    // chosen type's counter rises (the largest board's for an unknown type); during practice
    // all five follow the practice progress when a known type is chosen.
    CountersSet completeBoard();
    // Counted a moment after the completing find: one more board of the chosen type.
    void countCompletedBoard() { ++boardsCompletedOfType; }
};

}  // namespace model
