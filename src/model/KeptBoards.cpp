// The slots of the boards in progress and the rule that takes one up.
#include "model/KeptBoards.h"

namespace model {

std::string boardSlot(std::string_view levelType, int32_t practiseLevels) {
    if (isPractice(practiseLevels)) return std::string(kPracticeBoardSlot);
    if (levelTypeIndex(levelType) >= 0) return std::string(levelType);
    return std::string(kOtherBoardSlot);
}

bool takesUp(const Board& b, std::string_view levelType, int32_t practiseLevels) {
    if (isPractice(practiseLevels))
        return b.practiseLevel == practiseLevels &&
               levelRules(b.levelType, b.practiseLevel) == levelRules(levelType, practiseLevels);
    return !isPractice(b.practiseLevel) && b.levelType == levelType;
}

}  // namespace model
