// Selection: a press, drag and release over the tiles, or the keyboard's two ends, become one
// selection from a tile to a tile that the board tests.
#include "model/StoreMapping.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "puzzle/BoardColors.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"
#include "puzzle/StraightSelection.h"
#include "state/GameStore.h"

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
        if (const int32_t index = indexOf(tile); index >= 0) beginSelection(index);
    } else if (cin::input::pointerUp()) {
        // A straightened drag ends on the tile its line has reached, wherever the pointer is.
        const bool straight = model::store::straightSelection(game_store::preferences());
        endSelection(straight
                         ? straight::endTile(*this, selectionStart_, cin::input::pointerWorld())
                         : lastEntered_);
    } else if (cin::input::pointerHeld()) {
        if (!model::store::straightSelection(game_store::preferences())) {
            drawer->dragSelectionLine();
        } else if (drawer->selectionLine) {
            const int32_t end =
                straight::endTile(*this, selectionStart_, cin::input::pointerWorld());
            if (tileAt(end)) drawer->selectionLine->points[1] = tileCentre(end);
        }
    }
}

void GameManager::pointerEntered(const cin::Object* tile) {
    if (const int32_t index = indexOf(tile); index >= 0) lastEntered_ = index;
}

void GameManager::beginSelection(int32_t tile) {
    selectionStart_ = tile;
    if (LineDrawer* drawer = lineDrawer.get()) drawer->startSelectionLine(tileCentre(tile));
}

void GameManager::endSelection(int32_t tile) {
    lastEntered_ = tile;
    LineDrawer* drawer = lineDrawer.get();
    if (!drawer) return;
    // Off the board (no tiles to end on) the line keeps the end it has.
    cin::Vec3 end = drawer->selectionLine ? drawer->selectionLine->points[1] : cin::Vec3{};
    if (tileAt(tile)) end = tileCentre(tile);
    drawer->endSelectionLine(end);
    checkSelection(selectionStart_, tile);
}

void GameManager::tapSelect(int32_t tile) {
    if (awaitingFirstTap_) {
        selectionStart_ = tile;
        if (cin::Object* t = tileAt(tile))
            if (auto* picture = t->get<cin::Image>()) picture->color = board::kTileFirstTap;
        awaitingFirstTap_ = false;
    } else {
        awaitingFirstTap_ = true;
        checkSelection(selectionStart_, tile);
    }
}
