// The board grid's columns and cells per level type; practice boards use the largest cells.
#include "puzzle/BoardGridShape.h"

#include "model/StoreMapping.h"
#include "state/GameStore.h"

void BoardGridShape::onCreate() {
    if (cin::GridLayout* grid = gl.get())
        grid->constraint = cin::GridLayout::Constraint::FixedColumnCount;
}

void BoardGridShape::SetGridf() {
    cin::GridLayout* grid = gl.get();
    if (!grid) return;
    const std::optional<model::GridShape> shape =
        model::store::readProgress(game_store::preferences()).rules().gridShape;
    if (!shape) return;
    grid->constraintCount = shape->columns;
    grid->childAlignment = cin::Alignment::MiddleCenter;
    grid->cellSize = {shape->cellWidth, shape->cellHeight};
}
