// Tween stepping with an ease-out curve, the tweening facility's default.
#include "engine/Tweens.h"

#include <algorithm>

namespace cin {

namespace {
float easeOutQuad(float t) {
    // Fast at first and slow at the end: t = 0.5 already gives 1 - 0.25 = 0.75, while 0 and 1 map
    // to themselves.
    return 1 - (1 - t) * (1 - t);
}
Vec3 mix(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
}  // namespace

Vec3 Tweens::current(Object* o, Kind k) {
    switch (k) {
        case Kind::MoveY:
        case Kind::Move:
            return o->rect.localPosition;
        case Kind::Rotate:
            return o->rect.localEuler;
        case Kind::Scale:
            return o->rect.localScale;
    }
    return {};
}

void Tweens::apply(Object* o, Kind k, Vec3 v) {
    switch (k) {
        case Kind::MoveY:
            o->rect.localPosition.y = v.y;
            break;
        case Kind::Move:
            o->rect.localPosition = v;
            break;
        case Kind::Rotate:
            o->rect.localEuler = v;
            break;
        case Kind::Scale:
            o->rect.localScale = v;
            break;
    }
}

void Tweens::start(Object* o, Kind kind, Vec3 to, float seconds) {
    if (!o) return;
    ObjectRef ref(o);
    std::erase_if(items_, [&](const Item& it) { return it.kind == kind && it.target == ref; });
    Vec3 from = current(o, kind);
    // Without a positive duration the end value is set at once and no item is stored, which keeps
    // advance() from dividing by zero. The older tween is already gone by now, so it cannot
    // overwrite the value.
    if (seconds <= 0) {
        apply(o, kind, to);
        return;
    }
    items_.push_back({ref, kind, from, to, seconds, 0});
}

void Tweens::advance(float dt) {
    for (auto& it : items_) {
        Object* o = it.target.get();
        if (!o) continue;
        // Elapsed time is capped at the duration, so a long frame cannot carry the curve past its
        // end. With a duration of 2, elapsed 0.5 and dt 0.5, the fraction is 0.5 and the value is
        // three quarters of the way.
        it.elapsed = std::min(it.duration, it.elapsed + dt);
        apply(o, it.kind, mix(it.from, it.to, easeOutQuad(it.elapsed / it.duration)));
    }
    // Items are removed after the loop, once their last step has been applied.
    std::erase_if(items_, [](const Item& it) { return !it.target || it.elapsed >= it.duration; });
}

}  // namespace cin
