// Keyboard selection: the anchor and the cursor are the two ends of a drag, and ending it goes
// through the same release path, so the same rules decide.
#include "puzzle/BoardKeys.h"

#include "menus/KeyboardFocus.h"
#include "model/Selection.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "puzzle/GameManager.h"
#include "puzzle/LineDrawer.h"
#include "puzzle/StraightSelection.h"

namespace {

struct Step {
    cin::Key key;
    int32_t dr, dc;
};
constexpr Step kSteps[] = {
    {cin::Key::Up, -1, 0},       {cin::Key::Down, 1, 0},      {cin::Key::Left, 0, -1},
    {cin::Key::Right, 0, 1},     {cin::Key::UpLeft, -1, -1},  {cin::Key::UpRight, -1, 1},
    {cin::Key::DownLeft, 1, -1}, {cin::Key::DownRight, 1, 1},
};

cin::Vec3 onBoard(const cin::Object* tile) {
    const cin::Vec3 p = tile->worldPosition();
    return {p.x, p.y, 0};
}

}  // namespace

void BoardKeys::onStart() {
    // The arrows belong to the board here; Tab still reaches the screen's buttons.
    focus_ = cin::scene::findFirst<KeyboardFocus>();
    if (focus_) focus_->arrowsMove = false;
    cursorMark_ = makeMark(kCursorName, cursorColor);
    anchorMark_ = makeMark(kAnchorName, anchorColor);
    cin::input::takeKeys(anchorMark_.get());
}

cin::Object* BoardKeys::makeMark(const char* name, cin::Color color) {
    cin::Object* o = cin::scene::create(name, object());
    o->rect.stretch = true;
    auto* image = o->add<cin::Image>();
    image->picture = mark;
    image->color = color;
    image->raycastTarget = false;
    o->setActive(false);
    return o;
}

bool BoardKeys::down(cin::Key k) const {
    cin::Object* owner = cin::input::keyOwner();
    if (owner && owner == anchorMark_.get()) return cin::input::ownKeyDown(owner, k);
    return cin::input::keyDown(k);
}

void BoardKeys::place(cin::Object* markObject, int32_t tile) {
    GameManager* g = gm.get();
    cin::Object* t = g ? g->tileAt(tile) : nullptr;
    if (!markObject || !t) return;
    if (markObject->parent() != t) markObject->setParent(t);
    markObject->setAsLastSibling();
    markObject->setActive(true);
}

void BoardKeys::onUpdate() {
    GameManager* g = gm.get();
    cin::Object* cursorMark = cursorMark_.get();
    if (!g || !cursorMark || !g->tileAt(0)) return;
    if (cin::input::pointerDown()) {
        // The mouse takes over: a press on a tile starts its own drag, reusing a line in
        // progress; a press anywhere else ends the keyboard's selection and takes its line away.
        cursorMark->setActive(false);
        if (anchored_) {
            const cin::Object* pressed = cin::ui::selected();
            if (pressed && pressed->compareTag("Tile")) {
                anchored_ = false;
                pending_.reset();
                if (cin::Object* a = anchorMark_.get()) a->setActive(false);
            } else {
                drop();
            }
        }
        return;
    }
    if (down(cin::Key::H)) g->askForHint();
    if (anchored_ && down(cin::Key::Escape)) {
        drop();
        return;
    }
    const bool ends = down(cin::Key::Return) || down(cin::Key::Space);
    const Step* step = nullptr;
    for (const Step& s : kSteps)
        if (down(s.key)) step = &s;
    if (!ends && !step) return;
    // Return and Space press the focused button while the focus is on show.
    if (ends && !step && focus_ && focus_->shown()) return;
    if (focus_) focus_->hide();
    if (!cursorMark->activeSelf()) {
        // The first key shows where the cursor is; the next one acts.
        place(cursorMark, cursor_);
        return;
    }
    if (step) {
        move(step->dr, step->dc);
        return;
    }
    if (anchored_)
        finish();
    else
        anchor();
}

void BoardKeys::move(int32_t dr, int32_t dc) {
    GameManager* g = gm.get();
    const int32_t n = g->side();
    auto target = [&](int32_t r, int32_t c) -> int32_t {
        const int32_t tr = cursor_ / n + r, tc = cursor_ % n + c;
        if (tr < 0 || tr >= n || tc < 0 || tc >= n) return -1;  // no wrapping round the edge
        return tr * n + tc;
    };
    int32_t next = target(dr, dc);
    if (anchored_) {
        if (next < 0 || !model::inLine(anchor_, next, n)) {
            // Off the line: try it together with the arrow before (a diagonal step).
            const int32_t combined =
                pending_ ? target(dr + int32_t(pending_->y), dc + int32_t(pending_->x)) : -1;
            if (combined >= 0 && model::inLine(anchor_, combined, n)) {
                next = combined;
            } else {
                pending_ = cin::Vec2{float(dc), float(dr)};
                return;
            }
        }
        pending_.reset();
    }
    if (next < 0) return;
    cursor_ = next;
    place(cursorMark_.get(), cursor_);
    if (anchored_)
        if (LineDrawer* drawer = g->lineDrawer.get(); drawer && drawer->selectionLine)
            if (cin::Object* t = g->tileAt(cursor_)) drawer->selectionLine->points[1] = onBoard(t);
}

void BoardKeys::anchor() {
    GameManager* g = gm.get();
    if (!g->lineDrawer || !g->tileAt(cursor_)) return;
    // As a press on the tile: the selection starts here and its line starts and ends here.
    g->beginSelection(cursor_);
    anchor_ = cursor_;
    anchored_ = true;
    pending_.reset();
    place(anchorMark_.get(), anchor_);
}

void BoardKeys::finish() {
    GameManager* g = gm.get();
    anchored_ = false;
    pending_.reset();
    if (cin::Object* a = anchorMark_.get()) a->setActive(false);
    // As a release on the cursor's tile.
    g->endSelection(cursor_);
}

void BoardKeys::drop() {
    anchored_ = false;
    pending_.reset();
    if (cin::Object* a = anchorMark_.get()) a->setActive(false);
    if (GameManager* g = gm.get())
        if (LineDrawer* drawer = g->lineDrawer.get()) drawer->cancelLine();
}
