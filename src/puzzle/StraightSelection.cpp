// The geometry of straightened drags, measured from the tiles' own centres.
#include "puzzle/StraightSelection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Selection.h"
#include "platform/object.h"
#include "puzzle/GameManager.h"

namespace straight {

int32_t endTile(const GameManager& gm, int32_t start, cin::Vec3 pointer) {
    const int32_t n = gm.side();
    const cin::Object* first = gm.tileAt(0);
    const cin::Object* across = gm.tileAt(1);
    const cin::Object* below = gm.tileAt(n);
    const cin::Object* from = gm.tileAt(start);
    if (!first || !across || !below || !from) return start;
    const float colStep = across->worldPosition().x - first->worldPosition().x;
    const float rowStep = below->worldPosition().y - first->worldPosition().y;
    if (colStep == 0 || rowStep == 0) return start;
    // The pointer in tiles from the start tile's centre: u columns right, v rows down.
    const cin::Vec3 s = from->worldPosition();
    const float u = (pointer.x - s.x) / colStep;
    const float v = (pointer.y - s.y) / rowStep;
    const int32_t r0 = start / n, c0 = start % n;

    const int32_t pr = r0 + int32_t(std::lround(v)), pc = c0 + int32_t(std::lround(u));
    if (pr >= 0 && pr < n && pc >= 0 && pc < n && model::inLine(start, pr * n + pc, n))
        return pr * n + pc;

    // The nearest of the eight directions, and how many steps along it the pointer has come.
    constexpr float kEighth = 0.78539816f;
    const int octant = int(std::lround(std::atan2(v, u) / kEighth));
    const int32_t dc = int32_t(std::lround(std::cos(float(octant) * kEighth)));
    const int32_t dr = int32_t(std::lround(std::sin(float(octant) * kEighth)));
    const float along = (u * float(dc) + v * float(dr)) / float(dc * dc + dr * dr);
    int32_t steps = std::max(0, int32_t(std::lround(along)));
    auto room = [n](int32_t at, int32_t d) { return d > 0 ? n - 1 - at : d < 0 ? at : n; };
    steps = std::min({steps, room(r0, dr), room(c0, dc)});
    return (r0 + steps * dr) * n + (c0 + steps * dc);
}

}  // namespace straight
