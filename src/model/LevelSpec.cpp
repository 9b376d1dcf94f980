// The one table of board figures by level type, and what practice boards change in it.
#include "model/LevelSpec.h"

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

LevelSpec levelSpec(std::string_view levelType, int32_t practiseLevels) {
    LevelSpec spec;
    spec.practice = isPractice(practiseLevels);
    if (spec.practice) {
        spec.numberCount = 3;
        spec.runLength = 5;
        spec.digitRule = DigitRule::Practice;
    }
    const int index = levelTypeIndex(levelType);
    if (index < 0) {
        if (levelType == kPracticeShapeType) spec.gridShape = kPracticeGrid;
        return spec;
    }
    const LevelTypeRow& row = kLevelTable[size_t(index)];
    spec.side = spec.practice ? kPracticeSide : row.side;
    spec.lineWidth = spec.practice ? kPracticeLineWidth : row.lineWidth;
    spec.gridShape = spec.practice ? kPracticeGrid : row.gridShape;
    if (!spec.practice) spec.digitRule = row.digitRule;
    return spec;
}

}  // namespace model
