// Fitting the list's numbers into the panel's inner area.
#include "scenes/ListFit.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/ui.h"

namespace cin {

namespace {

// A bold digit is about this many times its font size wide, a line this many times as tall.
constexpr float kDigitWidth = 0.7f;
constexpr float kLineHeight = 1.3f;

// The widest and tallest text a list label shows, at its font size.
void growToText(Object* o, float& w, float& h) {
    if (const Text* t = o->get<Text>(); t && !t->text.empty()) {
        w = std::max(w, float(t->text.size()) * float(t->fontSize) * kDigitWidth);
        h = std::max(h, float(t->fontSize) * kLineHeight);
    }
    for (Object* c : o->children()) growToText(c, w, h);
}

}  // namespace

void ListFit::onUpdate() {
    Object* o = list.get();
    auto* grid = o ? o->get<GridLayout>() : nullptr;
    if (!grid) return;
    int n = 0;
    float textW = 0, textH = 0;
    for (Object* c : o->children())
        if (c->activeSelf()) {
            ++n;
            growToText(c, textW, textH);
        }
    const int cols = grid->constraint == GridLayout::Constraint::FixedColumnCount
                         ? std::max(1, grid->constraintCount)
                         : std::max(1, n);
    const int used = std::max(1, std::min(cols, n));
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // The numbers sit in the middle of their cells: what must show is from the first number's
    // text to the last one's, not the cells' empty margins (the practice list's tall cells).
    const float shownW = std::min(grid->cellSize.x, textW);
    const float shownH = std::min(grid->cellSize.y, textH);
    const float blockW = (used - 1) * (grid->cellSize.x + grid->spacing.x) + shownW;
    const float blockH = rows == 0 ? 0 : (rows - 1) * (grid->cellSize.y + grid->spacing.y) + shownH;
    float scale = 1;
    if (blockW > o->rect.size.x) scale = std::min(scale, o->rect.size.x / blockW);
    if (blockH > o->rect.size.y) scale = std::min(scale, o->rect.size.y / blockH);
    o->rect.localScale = {scale, scale, 1};
}

}  // namespace cin
