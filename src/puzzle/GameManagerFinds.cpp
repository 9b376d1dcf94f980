// Taking finds back on the screen: undo, redo and restart change the board through its find
// history, and the lines, list marks and the stored board follow.
#include "puzzle/BoardColors.h"
#include "puzzle/FoundMark.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"

void GameManager::undoFind() {
    const std::optional<model::Find> f = history_.undo(board_);
    if (!f) return;
    for (const int32_t k : f->positions)
        if (cin::Text* label = listLabel(k)) {
            label->color = board::kUnfound;
            FoundMark::hide(label);
        }
    if (f->line)
        if (LineDrawer* drawer = lineDrawer.get()) drawer->removeLine(f->line->name);
    keepBoard();
}

void GameManager::redoFind() {
    const std::optional<model::Find> f = history_.redo(board_);
    if (!f) return;
    for (const int32_t k : f->positions)
        if (cin::Text* label = listLabel(k)) {
            label->color = board::kFound;
            markFound(k, board_.colourOfFind(k));
        }
    if (f->line) drawFoundLines({*f->line});
    keepBoard();
}

void GameManager::restartBoard() {
    if (!history_.restart(board_)) return;
    if (LineDrawer* drawer = lineDrawer.get()) drawer->clearLines();
    for (size_t k = 0; k < labelTexts_.size(); ++k)
        if (cin::Text* label = labelTexts_[k]) {
            label->color = board::kUnfound;
            FoundMark::hide(label);
        }
    keepBoard();
}
