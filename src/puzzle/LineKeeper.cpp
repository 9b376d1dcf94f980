// Following the tiles: a line's ends are noted as tiles, then put back on them after a resize.
#include "puzzle/LineKeeper.h"

#include <algorithm>
#include <cmath>

#include "platform/lines.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace {
bool same(cin::Vec3 a, cin::Vec3 b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

int LineKeeper::tileUnder(cin::Vec3 p) const {
    cin::Object* grid = board.get();
    if (!grid) return -1;
    int best = -1;
    float bestD = 0;
    const std::vector<cin::Object*> tiles = grid->children();
    for (size_t i = 0; i < tiles.size(); ++i) {
        const cin::Vec3 c = tiles[i]->worldPosition();
        const float d = std::hypot(c.x - p.x, c.y - p.y);
        if (best < 0 || d < bestD) {
            best = int(i);
            bestD = d;
        }
    }
    // An end that is not on a tile (a drag still following the pointer off the board) is
    // left where it is.
    if (best >= 0 && tiles.size() > 1) {
        const cin::Vec3 a = tiles[0]->worldPosition(), b = tiles[1]->worldPosition();
        if (bestD > std::hypot(b.x - a.x, b.y - a.y) * 0.75f) return -1;
    }
    return best;
}

void LineKeeper::note() {
    std::erase_if(kept_, [](const Kept& k) { return !k.line; });
    for (cin::Object* o : cin::scene::findAllWithTag("Line")) {
        auto* lr = o->get<cin::LineRenderer>();
        if (!lr) continue;
        auto it = std::find_if(kept_.begin(), kept_.end(),
                               [o](const Kept& k) { return k.line.get() == o; });
        if (it == kept_.end()) {
            kept_.push_back({o});
            it = kept_.end() - 1;
        } else if (same(it->pointA, lr->points[0]) && same(it->pointB, lr->points[1])) {
            continue;
        }
        it->from = tileUnder(lr->points[0]);
        it->to = tileUnder(lr->points[1]);
        it->pointA = lr->points[0];
        it->pointB = lr->points[1];
    }
}

void LineKeeper::onUpdate() {
    note();
}

void LineKeeper::afterScreenResize() {
    cin::Object* grid = board.get();
    if (!grid) return;
    const std::vector<cin::Object*> tiles = grid->children();
    auto centre = [&](int i, cin::Vec3 keep) {
        if (i < 0 || size_t(i) >= tiles.size()) return keep;
        cin::Vec3 c = tiles[size_t(i)]->worldPosition();
        c.z = 0;
        return c;
    };
    for (Kept& k : kept_) {
        cin::Object* o = k.line.get();
        auto* lr = o ? o->get<cin::LineRenderer>() : nullptr;
        if (!lr) continue;
        lr->points[0] = centre(k.from, lr->points[0]);
        lr->points[1] = centre(k.to, lr->points[1]);
        k.pointA = lr->points[0];
        k.pointB = lr->points[1];
    }
}
