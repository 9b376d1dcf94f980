// Where a board in progress is kept: each level type keeps its own, the practice boards share
// one and any other level type one more; and which kept board the game screen takes up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Board.h"

namespace model {

inline constexpr std::string_view kPracticeBoardSlot = "practice";
inline constexpr std::string_view kOtherBoardSlot = "other";

// The slot a board of `levelType` made at practice progress `practiseLevels` is kept in: the
// level type's own name, "practice" or "other".
std::string boardSlot(std::string_view levelType, int32_t practiseLevels);
inline std::string boardSlot(const Board& b) {
    return boardSlot(b.levelType, b.practiseLevel);
}

// Whether the game screen opened for `levelType` at practice progress `practiseLevels` takes
// `b` up: after the practice, a board of that level type made after the practice (progress
// moves on with every board completed of any type); during the practice, the board made at this
// practice progress with the same figures (practice boards are alike whatever type is chosen).
bool takesUp(const Board& b, std::string_view levelType, int32_t practiseLevels);

}  // namespace model
