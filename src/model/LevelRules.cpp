// The one table of board figures by level type, and what practice boards change in it.
#include "model/LevelRules.h"

namespace model {

namespace {

constexpr float kPracticeLineWidth = 0.54f;
// Practice boards use the largest cells whatever level type is chosen; so does a level type
// named after the practice board's size, which keeps the default 8 by 8 board.
constexpr GridShape kPracticeGrid{6, 95, 122};
constexpr std::string_view kPracticeShapeType = "6x6";

}  // namespace

int levelTypeIndex(std::string_view type) {
    for (size_t i = 0; i < kLevelTable.size(); ++i)
        if (kLevelTable[i].name == type) return int(i);
    return -1;
}

LevelRules levelRules(std::string_view levelType, int32_t practiseLevels) {
    LevelRules rules;
    rules.practice = isPractice(practiseLevels);
    if (rules.practice) {
        rules.numberCount = 3;
        rules.runLength = 5;
        rules.digitRule = DigitRule::Practice;
    }
    const int index = levelTypeIndex(levelType);
    if (index < 0) {
        if (levelType == kPracticeShapeType) rules.gridShape = kPracticeGrid;
        return rules;
    }
    const LevelTypeRow& row = kLevelTable[size_t(index)];
    rules.side = rules.practice ? kPracticeSide : row.side;
    rules.lineWidth = rules.practice ? kPracticeLineWidth : row.lineWidth;
    rules.gridShape = rules.practice ? kPracticeGrid : row.gridShape;
    if (!rules.practice) rules.digitRule = row.digitRule;
    return rules;
}

}  // namespace model
