// Fitting the list's block of cells into the panel's inner area.
#include "scenes/ListFit.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/ui.h"

namespace cin {

// On each update, measures the block of active cells from the grid's own settings and shrinks the
// list to fit its rectangle. Starting again from a scale of 1 lets the list grow back when cells
// disappear.
void ListFit::onUpdate() {
    Object* o = list.get();
    auto* grid = o ? o->get<GridLayout>() : nullptr;
    if (!grid) return;
    int n = 0;
    for (Object* c : o->children())
        if (c->activeSelf()) ++n;
    const int cols = grid->constraint == GridLayout::Constraint::FixedColumnCount
                         ? std::max(1, grid->constraintCount)
                         : std::max(1, n);
    const int used = std::max(1, std::min(cols, n));
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    const float blockW = used * grid->cellSize.x + (used - 1) * grid->spacing.x;
    const float blockH = rows == 0 ? 0 : rows * grid->cellSize.y + (rows - 1) * grid->spacing.y;
    float scale = 1;
    if (blockW > o->rect.size.x) scale = std::min(scale, o->rect.size.x / blockW);
    if (blockH > o->rect.size.y) scale = std::min(scale, o->rect.size.y / blockH);
    o->rect.localScale = {scale, scale, 1};
}

}  // namespace cin
