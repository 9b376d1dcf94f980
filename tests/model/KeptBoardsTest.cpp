// Which slot a board in progress is kept in, and which kept board a game screen takes up.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/KeptBoards.h"

namespace model {
namespace {

TEST(KeptBoards, EachLevelTypeHasASlotThePracticeOneAndEveryOtherTypeOne) {
    const std::vector<std::tuple<std::string, int32_t, std::string>> cases{
        {"8x8", 4, "8x8"},   {"20x20", 12, "20x20"}, {"10x10", 3, "practice"}, {"", 1, "practice"},
        {"9x9", 5, "other"}, {"", 4, "other"},       {"8x8 ", 6, "other"},
    };
    for (const auto& [type, practiseLevels, slot] : cases)
        EXPECT_EQ(boardSlot(type, practiseLevels), slot)
            << '"' << type << "\" at " << practiseLevels;
}

TEST(KeptBoards, AGameScreenTakesUpItsLevelsOwnBoard) {
    struct Case {
        const char* type;  // the board's
        int32_t madeAt;
        const char* chosen;
        int32_t playedAt;
        bool takenUp;
    };
    const std::vector<Case> cases{
        {"8x8", 4, "8x8", 4, true},
        {"8x8", 4, "8x8", 11, true},  // boards of other types were completed meanwhile
        {"8x8", 4, "10x10", 11, false},
        {"8x8", 3, "8x8", 4, false},  // the last practice board is no 8x8 board
        {"10x10", 2, "10x10", 2, true},
        {"10x10", 2, "20x20", 2, true},  // practice boards are alike on every level type
        {"10x10", 2, "10x10", 3, false},
        {"10x10", 2, "9x9", 2, false},  // an unknown type's practice board is 8 by 8
        {"9x9", 5, "9x9", 7, true},
        {"9x9", 5, "", 7, false},
    };
    for (const Case& c : cases) {
        Board b;
        b.levelType = c.type;
        b.practiseLevel = c.madeAt;
        EXPECT_EQ(takesUp(b, c.chosen, c.playedAt), c.takenUp)
            << c.type << " made at " << c.madeAt << ", " << c.chosen << " played at " << c.playedAt;
    }
}

}  // namespace
}  // namespace model
