// Following the tiles: a line's ends are noted as tiles before a resize, then put back on them
// after it.
#include "puzzle/LineKeeper.h"

#include <algorithm>
#include <cmath>

#include "platform/lines.h"
#include "platform/object.h"
#include "platform/scene.h"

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

void LineKeeper::beforeScreenResize() {
    // Lines are noted only now, while the tiles are still where the lines were drawn over them:
    // looking for lines on every frame would cost a walk over the whole screen each time.
    kept_.clear();
    for (cin::Object* o : cin::scene::findAllWithTag("Line")) {
        auto* lr = o->get<cin::LineRenderer>();
        if (!lr) continue;
        kept_.push_back({o, tileUnder(lr->points[0]), tileUnder(lr->points[1])});
    }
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
    }
    kept_.clear();
}
