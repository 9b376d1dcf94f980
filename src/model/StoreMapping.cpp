// Progress, settings and statistics under the game's preference keys. (The boards in progress
// are mapped in StoreMappingBoards.cpp, the wallpaper unlocks in StoreMappingUnlocks.cpp.)
#include "model/StoreMapping.h"

#include "model/StoreKeys.h"

namespace model::store {

namespace {

// Before a level type's first counted board its counter reads 1.
constexpr int32_t kCounterWhenAbsent = 1;

// Stored figures are outside input: one more wraps around rather than overflow.
int32_t oneMore(int32_t n) {
    // Going through unsigned avoids signed overflow, which is undefined: 2147483647 becomes
    // -2147483648.
    return int32_t(uint32_t(n) + 1u);
}

}  // namespace

void startPractice(KeyValueStore& s) {
    // Tests that the key is there, not its value, so progress already stored is never set back to
    // 1.
    if (!s.has(keys::kPracticeLevels)) s.setInt(keys::kPracticeLevels, 1);
}

Progress readProgress(const KeyValueStore& s) {
    Progress p;
    p.practiseLevels = s.getInt(keys::kPracticeLevels, 0);
    p.levelType = s.getString(keys::kLevelType);
    for (size_t i = 0; i < p.levelCounters.size(); ++i)
        p.levelCounters[i] = s.getInt(keys::kLevelCounters[i], kCounterWhenAbsent);
    // Counted under the level type's own name, whatever text it is.
    p.boardsCompletedOfType = s.getInt(p.levelType, 0);
    return p;
}

int32_t chosenCounter(const KeyValueStore& s) {
    const int index = levelTypeIndex(s.getString(keys::kLevelType));
    // The same fallback as counterIndex in Progress.cpp. The two must agree, or the label would
    // show another counter than the one a completed board raises.
    const size_t i = index < 0 ? keys::kLevelCounters.size() - 1 : size_t(index);
    return s.getInt(keys::kLevelCounters[i], kCounterWhenAbsent);
}

Progress completeBoard(KeyValueStore& s) {
    Progress p = readProgress(s);
    const Progress::CountersSet set = p.completeBoard();
    // Practice progress is written every time, but a counter only when it was set, so an absent
    // counter key is not filled in with its default. The returned value still has
    // boardsCompletedOfType without this board, since countCompletedBoard adds it later.
    s.setInt(keys::kPracticeLevels, p.practiseLevels);
    for (size_t i = 0; i < set.size(); ++i)
        if (set[i]) s.setInt(keys::kLevelCounters[i], p.levelCounters[i]);
    return p;
}

void countCompletedBoard(KeyValueStore& s) {
    const std::string type = s.getString(keys::kLevelType);
    // The type is read from the store at this moment, so choosing another one between
    // completeBoard and this call would count the board under the new type.
    s.setInt(type, oneMore(s.getInt(type, 0)));
}

void chooseLevelType(KeyValueStore& s, const std::string& type) {
    s.setString(keys::kLevelType, type);
}

bool soundOn(const KeyValueStore& s) {
    // The stored value is inverted: 0 or an absent key means on, any other number off.
    return s.getInt(keys::kSound, 0) == 0;
}

void startSound(KeyValueStore& s) {
    // Writes only when the key is absent, so a stored "off" survives.
    if (!s.has(keys::kSound)) setSoundOn(s, true);
}

void setSoundOn(KeyValueStore& s, bool on) {
    s.setInt(keys::kSound, on ? 0 : 1);
}

bool straightSelection(const KeyValueStore& s) {
    // Any value but 0 counts as on, here and in the switches below; what an absent key means is
    // set per switch in StoreKeys.h.
    return s.getInt(keys::kSelectionSnap, keys::kSelectionSnapWhenAbsent) != 0;
}

bool linePatterns(const KeyValueStore& s) {
    return s.getInt(keys::kLinePatterns, keys::kLinePatternsWhenAbsent) != 0;
}

bool distinctNumbers(const KeyValueStore& s) {
    return s.getInt(keys::kDistinctNumbers, keys::kDistinctNumbersWhenAbsent) != 0;
}

bool confirmClear(const KeyValueStore& s) {
    return s.getInt(keys::kConfirmClear, keys::kConfirmClearWhenAbsent) != 0;
}

bool showClock(const KeyValueStore& s) {
    return s.getInt(keys::kShowClock, keys::kShowClockWhenAbsent) != 0;
}

int32_t countLevelForReview(KeyValueStore& s) {
    const int32_t n = oneMore(s.getInt(keys::kTimesLaunched, 0));
    s.setInt(keys::kTimesLaunched, n);
    return n;
}

Statistics readStatistics(const KeyValueStore& s, std::string& why) {
    // Cleared first, so text left in it by an earlier call cannot pass for a failure of this one.
    why.clear();
    if (!s.has(keys::kBoardStatistics)) return {};
    std::optional<Statistics> stats =
        Statistics::fromJson(s.getString(keys::kBoardStatistics), why);
    // The unreadable text itself stays in the store until writeStatistics replaces it.
    return stats ? *stats : Statistics{};
}

void writeStatistics(KeyValueStore& s, const Statistics& stats) {
    // Replaces the whole record, so a new completion has to be added to the record read before,
    // not to an empty one.
    s.setString(keys::kBoardStatistics, stats.toJson());
}

}  // namespace model::store
