// Keyboard focus over the controls in front: reading order for Tab, nearest neighbour for the
// arrows, hidden as soon as the mouse is used again.
#include "menus/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {

cin::Vec2 centreOf(const cin::Object* o) {
    return o->screen.apply({0, 0});
}

float heightOf(const cin::Object* o) {
    return o->rect.size.y * std::hypot(o->screen.c, o->screen.d);
}

}  // namespace

bool KeyboardFocus::down(cin::Key k) const {
    cin::Object* owner = cin::input::keyOwner();
    return owner ? cin::input::ownKeyDown(owner, k) : cin::input::keyDown(k);
}

bool KeyboardFocus::shown() const {
    cin::Object* r = ring_.get();
    return r && r->activeSelf() && focused_;
}

void KeyboardFocus::hide() {
    if (cin::Object* r = ring_.get()) r->setActive(false);
}

static bool inside(const cin::Object* o, const cin::Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

std::vector<cin::Object*> KeyboardFocus::reachable() const {
    std::vector<cin::Object*> out;
    // With a popup in front only its own controls count (none, for an owner that is no popup).
    const cin::Object* owner = cin::input::keyOwner();
    for (cin::Selectable* s : cin::scene::findAll<cin::Selectable>(true)) {
        cin::Object* o = s->object();
        // The board's tiles have a cursor of their own.
        if (!s->interactable || o->compareTag("Tile")) continue;
        // A button nobody listens to, or one marked as changing nothing, is passed over.
        if (o->get<NoKeyboardFocus>()) continue;
        if (auto* b = dynamic_cast<cin::Button*>(s); b && b->onClick.size() == 0) continue;
        if (owner && !inside(o, owner)) continue;
        if (cin::ui::controlAt(centreOf(o)) == o) out.push_back(o);
    }
    // Rows from the top (controls whose centres lie within half a control's height of each
    // other share a row), each row from the left.
    std::sort(out.begin(), out.end(),
              [](cin::Object* a, cin::Object* b) { return centreOf(a).y < centreOf(b).y; });
    for (size_t begin = 0; begin < out.size();) {
        size_t end = begin + 1;
        const float rowY = centreOf(out[begin]).y;
        const float tolerance = heightOf(out[begin]) / 2;
        while (end < out.size() && centreOf(out[end]).y - rowY <= tolerance) ++end;
        std::sort(out.begin() + std::ptrdiff_t(begin), out.begin() + std::ptrdiff_t(end),
                  [](cin::Object* a, cin::Object* b) { return centreOf(a).x < centreOf(b).x; });
        begin = end;
    }
    return out;
}

cin::Object* KeyboardFocus::start(const std::vector<cin::Object*>& controls) {
    for (cin::Object* o : controls)
        if (o->get<MainAction>()) return o;
    return controls.empty() ? nullptr : controls.front();
}

cin::Object* KeyboardFocus::neighbour(const std::vector<cin::Object*>& controls,
                                      cin::Vec2 towards) const {
    cin::Object* from = focused_.get();
    if (!from) return nullptr;
    const cin::Vec2 c = centreOf(from);
    cin::Object* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (cin::Object* o : controls) {
        if (o == from) continue;
        const cin::Vec2 d{centreOf(o).x - c.x, centreOf(o).y - c.y};
        const float along = d.x * towards.x + d.y * towards.y;
        const float across = std::abs(d.x * towards.y - d.y * towards.x);
        if (along <= 1) continue;
        // Straight ahead beats nearer but far to the side.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    return best;
}

void KeyboardFocus::show(cin::Object* control) {
    if (!control) return;
    focused_ = control;
    cin::Object* r = ring_.get();
    if (!r) {
        r = cin::scene::create(kRingName, control);
        r->rect.stretch = true;
        r->rect.localScale = {1.12f, 1.12f, 1};
        auto* image = r->add<cin::Image>();
        image->picture = ring;
        image->color = ringColor;
        image->raycastTarget = false;
        ring_ = r;
    } else if (r->parent() != control) {
        r->setParent(control);
    }
    r->setAsLastSibling();
    r->setActive(true);
}

void KeyboardFocus::onUpdate() {
    // The mouse in use: no focus on show until the next key press.
    const cin::Vec2 pointer = cin::input::pointerScreen();
    const bool moved = pointerSeen_ && (pointer.x != lastPointer_.x || pointer.y != lastPointer_.y);
    lastPointer_ = pointer;
    pointerSeen_ = true;
    if (moved || cin::input::pointerDown() || cin::input::pointerUp()) hide();

    const bool inPopup = cin::input::keyOwner() != nullptr;
    const bool tab = down(cin::Key::Tab);
    const bool arrows = arrowsMove || inPopup;
    cin::Vec2 towards{};
    if (arrows) {
        if (down(cin::Key::Up)) towards = {0, -1};
        if (down(cin::Key::Down)) towards = {0, 1};
        if (down(cin::Key::Left)) towards = {-1, 0};
        if (down(cin::Key::Right)) towards = {1, 0};
    }
    const bool step = tab || towards.x != 0 || towards.y != 0;
    const bool pressKey = down(cin::Key::Return) || down(cin::Key::Space);
    if (!step && !pressKey) return;

    const std::vector<cin::Object*> controls = reachable();
    if (controls.empty()) return;
    cin::Object* current = focused_.get();
    const bool currentReachable =
        current && std::find(controls.begin(), controls.end(), current) != controls.end();
    if (!shown() || !currentReachable) {
        // The first key press shows where the focus is; it moves with the next one. A screen
        // or a popup that has just opened starts at its main action.
        if (step || (pressKey && arrows)) show(currentReachable ? current : start(controls));
        return;
    }
    if (pressKey) {
        cin::ui::press(current);
        return;
    }
    if (tab) {
        const auto at = std::find(controls.begin(), controls.end(), current);
        const auto n = std::ptrdiff_t(controls.size());
        const std::ptrdiff_t i = at - controls.begin();
        const std::ptrdiff_t next = cin::input::modifiers().shift ? (i + n - 1) % n : (i + 1) % n;
        show(controls[size_t(next)]);
        return;
    }
    if (cin::Object* n = neighbour(controls, towards)) show(n);
}
