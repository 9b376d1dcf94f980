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

void GameManager::SelectWordLine() {
    cin::Object* tile = selectedTile();
    LineDrawer* drawer = ld.get();
    if (!tile || !drawer) return;
    if (cin::input::pointerDown()) {
        f_pos = tile->siblingIndex();
        LineDrawer::mPos = tile->worldPosition();
        drawer->DrawLine();
    } else if (cin::input::pointerUp()) {
        // A tap's click reports this release again in the same frame: handle it once.
        const uint64_t frame = cin::Time::frame();
        if (releaseFrame_ == frame) return;
        releaseFrame_ = frame;
        if (cin::Object* end = tileAt(s_pos)) LineDrawer::mPos = end->worldPosition();
        drawer->DrawLine2();
        HighlightCheck();
    } else if (cin::input::pointerHeld()) {
        drawer->DrawLine3();
    }
}

void GameManager::HighlightCheck() {
    const int32_t s = row;
    const int32_t F = f_pos;
    const int32_t S = s_pos;
    const int32_t rF = F / s, rS = S / s, cF = F % s, cS = S % s;
    if (rF == rS)
        Check(1);
    else if (cF == cS)
        Check(s);
    else if (rF - cF == rS - cS)
        Check(s + 1);
    else if (F % (s - 1) == S % (s - 1))
        // Holds on every down-left diagonal, and for some pairs that are not in one line;
        // those match nothing in Check.
        Check(s - 1);
    else
        LineDrawer::removeNewestLine();
}

void GameManager::SelectWord() {
    cin::Object* sel = cin::ui::selected();
    if (!sel) return;
    if (first_click) {
        f_pos = sel->siblingIndex();
        if (auto* picture = sel->get<cin::Image>()) picture->color = board::kTileFirstTap;
        first_click = false;
    } else {
        s_pos = sel->siblingIndex();
        first_click = true;
        HighlightCheck();
    }
}
