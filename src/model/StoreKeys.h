// Every preference key of the game: the names under which progress, settings and choices are
// stored. Stored files depend on these exact strings; renaming code never changes them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/LevelRules.h"

namespace model::keys {

// --- progress
inline const std::string kPracticeLevels = "PractiseLevels";
inline const std::string kLevelType = "LevelType";
// The level counter of each level type, in the order of kLevelTable: "L" and the board side
// ("L8" ... "L20"). Boards completed of a level type are stored under the level type's own
// name ("8x8" ...).
inline const std::array<std::string, kLevelTypeCount> kLevelCounters = [] {
    std::array<std::string, kLevelTypeCount> k;
    for (size_t i = 0; i < kLevelTypeCount; ++i) k[i] = "L" + std::to_string(kLevelTable[i].side);
    return k;
}();
// The one board in progress of earlier versions, as JSON: moved into its own slot's key the
// first time a board is kept or dropped, and read as that slot's board until then.
inline const std::string kBoardInProgress = "BoardInProgress";
// The board in progress of each slot (model/KeptBoards.h), as JSON: "BoardInProgress_" and the
// slot ("BoardInProgress_8x8" ... "BoardInProgress_20x20", "BoardInProgress_practice",
// "BoardInProgress_other").
inline std::string boardInProgressKey(std::string_view slot) {
    return "BoardInProgress_" + std::string(slot);
}
// The slot of the board kept last, which the start screen offers to continue.
inline const std::string kLastBoardPlayed = "LastBoardPlayed";
// The record of completed boards, as JSON.
inline const std::string kBoardStatistics = "BoardStatistics";
// The daily boards completed, each with the day it was completed on, as JSON
// (model/DailyCompletions.h).
inline const std::string kDailyCompleted = "DailyCompleted";
// The board the next game screen plays, chosen on the level chooser or the command line: its
// code, and the day when it is a daily board. Read once and removed by the game screen.
inline const std::string kNextBoardCode = "NextBoardCode";
inline const std::string kNextBoardDay = "NextBoardDay";
// Completed levels counted by the review prompt.
inline const std::string kTimesLaunched = "timesLaunched";

// --- settings
inline const std::string kSound = "Sound";  // 0 = on, 1 = off
// 1 (or absent): a drag's line runs straight through tile centres; 0: it follows the pointer.
inline const std::string kSelectionSnap = "SelectionSnap";
inline constexpr int kSelectionSnapWhenAbsent = 1;
// 1: found lines and their list marks carry a pattern of their own; 0 (or absent): colour alone.
inline const std::string kLinePatterns = "LinePatterns";
inline constexpr int kLinePatternsWhenAbsent = 0;
// 1 (or absent): a new board lists each number once; 0: two listed numbers may read alike.
inline const std::string kDistinctNumbers = "DistinctNumbers";
inline constexpr int kDistinctNumbersWhenAbsent = 1;
// 1 (or absent): "Clear lines" asks before it clears the lines found; 0: it clears at once.
inline const std::string kConfirmClear = "ConfirmClear";
inline constexpr int kConfirmClearWhenAbsent = 1;
// 1 (or absent): the game screen shows the time the board has been played; 0: no clock.
inline const std::string kShowClock = "ShowClock";
inline constexpr int kShowClockWhenAbsent = 1;

// --- wallpapers
inline const std::string kToggleOn = "toggleOn";
inline const std::string kBgTemp = "bgTemp";
inline const std::string kSetStatus = "setstatus";
inline const std::string kLockStatus = "lockStatus";
inline const std::string kBtn = "Btn";
inline const std::string kImgKey = "imgKey";
// "lockbutton_" N, "AdLock" N and "lock" N: N in decimal, no leading zeros.
inline std::string lockButtonKey(int n) {
    return "lockbutton_" + std::to_string(n);
}
inline std::string adLockKey(int n) {
    return "AdLock" + std::to_string(n);
}
inline std::string lockKey(int n) {
    return "lock" + std::to_string(n);
}

}  // namespace model::keys
