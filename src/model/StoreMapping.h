// The one mapping between the model's values and the preference store: which key holds what,
// with which value when absent, and which keys a change writes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Board.h"
#include "model/BoardCode.h"
#include "model/DailyCompletions.h"
#include "model/KeyValueStore.h"
#include "model/Progress.h"
#include "model/Statistics.h"
#include "model/Unlocks.h"

namespace model::store {

// --- progress
// The first game screen starts the practice boards: practice board 1 when nothing is stored.
void startPractice(KeyValueStore& s);
Progress readProgress(const KeyValueStore& s);
// Progress::chosenCounter of the stored progress, reading only the two keys it needs (the game
// screen's level label reads it every frame).
int32_t chosenCounter(const KeyValueStore& s);
// The completing find of a board: the progress read from the store moves on (see
// Progress::completeBoard), and "PractiseLevels" and the counters it set are written.
Progress completeBoard(KeyValueStore& s);
// A moment later: one more board completed under the chosen level type's own name.
void countCompletedBoard(KeyValueStore& s);
// Chooses the level type of the next game screen.
void chooseLevelType(KeyValueStore& s, const std::string& type);

// --- the boards in progress: one per slot (model/KeptBoards.h), mapped in
// StoreMappingBoards.cpp
// The board the game screen takes up for `levelType` at practice progress `practiseLevels`, if
// its slot keeps a readable one made for it; `why` says why a kept one was not readable.
std::optional<Board> readBoardInProgress(const KeyValueStore& s, const std::string& levelType,
                                         int32_t practiseLevels, std::string& why);
// Keeps `b` in its slot, as the board played last.
void keepBoardInProgress(KeyValueStore& s, const Board& b);
// Drops the board kept in the slot of `levelType` at `practiseLevels` (completed, untouched or
// replaced by a new one).
void dropBoardInProgress(KeyValueStore& s, const std::string& levelType, int32_t practiseLevels);
// Which level types the level chooser shows with a board in progress: those whose own board
// their game screen would take up (none while the practice boards are played).
std::array<bool, kLevelTypeCount> levelTypesInProgress(const KeyValueStore& s);
// The level type to choose to continue the board played last, while it is kept and would be
// taken up; nothing otherwise.
std::optional<std::string> levelTypeToContinue(const KeyValueStore& s);

// --- the board chosen for the next game screen, mapped in StoreMappingNextBoard.cpp
struct NextBoard {
    BoardCode code;
    std::optional<int32_t> dailyDay;  // the day of a daily board
};
// Chooses the board `code` names (a daily board of `dailyDay` with one) for the next game
// screen, and its level type with it.
void chooseNextBoard(KeyValueStore& s, const BoardCode& code,
                     std::optional<int32_t> dailyDay = std::nullopt);
// The board chosen for this game screen, read once: the keys are removed. Nothing when none
// was chosen, or when the stored code is refused (and `why` says why).
std::optional<NextBoard> takeNextBoard(KeyValueStore& s, std::string& why);

// --- settings
bool soundOn(const KeyValueStore& s);
// The sound switch's first screen stores sound on when nothing is stored.
void startSound(KeyValueStore& s);
void setSoundOn(KeyValueStore& s, bool on);
bool straightSelection(const KeyValueStore& s);
bool linePatterns(const KeyValueStore& s);
// Whether a new board lists each number once (Board::make's switch).
bool distinctNumbers(const KeyValueStore& s);
// Whether "Clear lines" asks first when there are lines to clear.
bool confirmClear(const KeyValueStore& s);
// Whether the game screen shows its clock.
bool showClock(const KeyValueStore& s);

// --- the review prompt
// One more completed level counted for the review prompt (wrapping around, never overflowing);
// returns the new count.
int32_t countLevelForReview(KeyValueStore& s);

// --- statistics
// The stored record, empty when none is stored; an unreadable one reads as empty, and `why`
// says why.
Statistics readStatistics(const KeyValueStore& s, std::string& why);
void writeStatistics(KeyValueStore& s, const Statistics& stats);

// --- daily boards, mapped in StoreMappingDaily.cpp
// The stored record of completed daily boards, empty when none is stored; an unreadable one
// reads as empty, and `why` says why.
DailyCompletions readDailyCompletions(const KeyValueStore& s, std::string& why);
void writeDailyCompletions(KeyValueStore& s, const DailyCompletions& done);
// The daily board of `boardDay` and `levelType` completed on day `today`: marked in the stored
// record, which is written and returned.
DailyCompletions completeDailyBoard(KeyValueStore& s, int32_t boardDay,
                                    const std::string& levelType, int32_t today, std::string& why);

// --- wallpaper unlocks
WallpaperUnlocks readUnlocks(const KeyValueStore& s);
// Stores the unlock of wallpaper `n` of the twenty-wallpaper set ("lockbutton_N" = 1).
void storeBackgroundUnlock(KeyValueStore& s, int n);
// Stores the unlock of wallpaper `n` of the gallery ("AdLockN" = 1).
void storeGalleryUnlock(KeyValueStore& s, int n);

}  // namespace model::store
