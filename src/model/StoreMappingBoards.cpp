// The boards in progress in the store: one key per slot, the slot of the board played last, and
// the single board of earlier versions taken up into its slot rather than lost.
#include <optional>
#include <string>

#include "model/KeptBoards.h"
#include "model/StoreKeys.h"
#include "model/StoreMapping.h"

namespace model::store {

namespace {

// The board kept in `slot`: its own key's, or, while that key is absent, the earlier versions'
// single board when it belongs to this slot.
std::optional<Board> keptIn(const KeyValueStore& s, const std::string& slot, std::string& why) {
    why.clear();
    const std::string key = keys::boardInProgressKey(slot);
    if (s.has(key)) return Board::fromJson(s.getString(key), why);
    if (!s.has(keys::kBoardInProgress)) return std::nullopt;
    std::optional<Board> earlier = Board::fromJson(s.getString(keys::kBoardInProgress), why);
    if (earlier && boardSlot(*earlier) != slot) return std::nullopt;
    return earlier;
}

// The slot of the board played last; the earlier versions' board counts as played last until a
// board is kept.
std::string lastSlot(const KeyValueStore& s) {
    if (s.has(keys::kLastBoardPlayed)) return s.getString(keys::kLastBoardPlayed);
    if (!s.has(keys::kBoardInProgress)) return {};
    std::string why;
    const std::optional<Board> earlier = Board::fromJson(s.getString(keys::kBoardInProgress), why);
    return earlier ? boardSlot(*earlier) : std::string();
}

// Before the first write: the earlier versions' board moves into its slot (unless the slot has
// a board of its own), as the board played last unless another is; an unreadable one goes.
void takeUpEarlierBoard(KeyValueStore& s) {
    if (!s.has(keys::kBoardInProgress)) return;
    const std::string text = s.getString(keys::kBoardInProgress);
    std::string why;
    if (const std::optional<Board> earlier = Board::fromJson(text, why)) {
        const std::string slot = boardSlot(*earlier);
        const std::string key = keys::boardInProgressKey(slot);
        if (!s.has(key)) s.setString(key, text);
        if (!s.has(keys::kLastBoardPlayed)) s.setString(keys::kLastBoardPlayed, slot);
    }
    s.remove(keys::kBoardInProgress);
}

}  // namespace

std::optional<Board> readBoardInProgress(const KeyValueStore& s, const std::string& levelType,
                                         int32_t practiseLevels, std::string& why) {
    std::optional<Board> b = keptIn(s, boardSlot(levelType, practiseLevels), why);
    if (b && !takesUp(*b, levelType, practiseLevels)) b.reset();
    return b;
}

void keepBoardInProgress(KeyValueStore& s, const Board& b) {
    takeUpEarlierBoard(s);
    const std::string slot = boardSlot(b);
    s.setString(keys::boardInProgressKey(slot), b.toJson());
    s.setString(keys::kLastBoardPlayed, slot);
}

void dropBoardInProgress(KeyValueStore& s, const std::string& levelType, int32_t practiseLevels) {
    takeUpEarlierBoard(s);
    const std::string slot = boardSlot(levelType, practiseLevels);
    s.remove(keys::boardInProgressKey(slot));
    if (s.has(keys::kLastBoardPlayed) && s.getString(keys::kLastBoardPlayed) == slot)
        s.remove(keys::kLastBoardPlayed);
}

std::array<bool, kLevelTypeCount> levelTypesInProgress(const KeyValueStore& s) {
    std::array<bool, kLevelTypeCount> shown{};
    const int32_t practiseLevels = s.getInt(keys::kPracticeLevels, 0);
    if (isPractice(practiseLevels)) return shown;
    for (size_t i = 0; i < kLevelTypeCount; ++i) {
        std::string why;
        shown[i] = readBoardInProgress(s, std::string(kLevelTable[i].name), practiseLevels, why)
                       .has_value();
    }
    return shown;
}

std::optional<std::string> levelTypeToContinue(const KeyValueStore& s) {
    const std::string slot = lastSlot(s);
    if (slot.empty()) return std::nullopt;
    std::string why;
    const std::optional<Board> b = keptIn(s, slot, why);
    if (!b || !takesUp(*b, b->levelType, s.getInt(keys::kPracticeLevels, 0))) return std::nullopt;
    return b->levelType;
}

}  // namespace model::store
