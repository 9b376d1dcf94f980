// The board grid's columns and cells per level type; practice boards use the largest cells.
#include "puzzle/BoardGridShape.h"

#include <string>

#include "platform/preferences.h"
#include "state/PrefKeys.h"

namespace {
struct Shape {
    const char* type;
    int columns;
    cin::Vec2 cell;
};
// The cells shrink as the columns grow, so that each board covers a similar area before spacing: 6
// x 95 = 570 wide and 6 x 122 = 732 high at one end, 20 x 28 = 560 and 20 x 35 = 700 at the other.
constexpr Shape kShapes[] = {
    {"6x6", 6, {95, 122}},   {"8x8", 8, {73, 95}},    {"10x10", 10, {60, 75}},
    {"12x12", 12, {50, 62}}, {"15x15", 15, {38, 49}}, {"20x20", 20, {28, 35}},
};
constexpr Shape kPractice = {"6x6", 6, {95, 122}};
}  // namespace

void BoardGridShape::onCreate() {
    if (cin::GridLayout* grid = gl.get())
        grid->constraint = cin::GridLayout::Constraint::FixedColumnCount;
}

void BoardGridShape::SetGridf() {
    cin::GridLayout* grid = gl.get();
    if (!grid) return;
    const std::string type = cin::Preferences::GetString(PrefKeys::kLevelType);
    // A missing preference reads as 0 and so counts as practice.
    const bool practiceLevel = cin::Preferences::GetInt(PrefKeys::kPracticeLevels, 0) <= 3;
    for (const Shape& s : kShapes) {
        // A type that matches no row leaves the grid untouched, even in practice, because the
        // practice shape is chosen only after a match.
        if (type != s.type) continue;
        const Shape& use = practiceLevel ? kPractice : s;
        grid->constraintCount = use.columns;
        grid->childAlignment = cin::Alignment::MiddleCenter;
        grid->cellSize = use.cell;
        return;
    }
}
