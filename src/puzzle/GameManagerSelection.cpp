// Selection: press, drag and release over the tiles, and the straight-line test of the two ends.
#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "puzzle/BoardColors.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"

namespace {
cin::Object* selectedTile() {
    cin::Object* sel = cin::ui::selected();
    return sel && sel->compareTag("Tile") ? sel : nullptr;
}
}  // namespace

void GameManager::followPointer() {
    cin::Object* tile = selectedTile();
    LineDrawer* drawer = lineDrawer.get();
    if (!tile || !drawer) return;
    if (cin::input::pointerDown()) {
        selectionStart = tile->siblingIndex();
        LineDrawer::nextPoint = tile->worldPosition();
        drawer->startSelectionLine();
    } else if (cin::input::pointerUp()) {
        // A tap's click reports this release again in the same frame: handle it once.
        const uint64_t frame = cin::Time::frame();
        if (releaseFrame_ == frame) return;
        releaseFrame_ = frame;
        if (cin::Object* end = tileAt(selectionEnd)) LineDrawer::nextPoint = end->worldPosition();
        drawer->endSelectionLine();
        checkSelection();
    } else if (cin::input::pointerHeld()) {
        drawer->dragSelectionLine();
    }
}

void GameManager::checkSelection() {
    const int32_t s = rows;
    const int32_t F = selectionStart;
    const int32_t S = selectionEnd;
    const int32_t rF = F / s, rS = S / s, cF = F % s, cS = S % s;
    if (rF == rS)
        matchSelection(1);
    else if (cF == cS)
        matchSelection(s);
    else if (rF - cF == rS - cS)
        matchSelection(s + 1);
    else if (F % (s - 1) == S % (s - 1))
        // Holds on every down-left diagonal, and for some pairs that are not in one line;
        // those match nothing in matchSelection.
        matchSelection(s - 1);
    else
        LineDrawer::removeNewestLine();
}

void GameManager::tapSelect() {
    cin::Object* sel = cin::ui::selected();
    if (!sel) return;
    if (awaitingFirstTap) {
        selectionStart = sel->siblingIndex();
        if (auto* picture = sel->get<cin::Image>()) picture->color = board::kTileFirstTap;
        awaitingFirstTap = false;
    } else {
        selectionEnd = sel->siblingIndex();
        awaitingFirstTap = true;
        checkSelection();
    }
}
