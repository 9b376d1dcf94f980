// Running tweens: each moves, turns or scales one rectangle towards an end value.
#pragma once

#include <vector>

#include "platform/object.h"

namespace cin {

class Tweens {
  public:
    enum class Kind { MoveY, Move, Rotate, Scale };
    // Starts a tween; one already running of the same kind on the same object is replaced,
    // and the new one starts from where that one had got to.
    void start(Object* o, Kind kind, Vec3 to, float seconds);
    void advance(float dt);
    bool running() const { return !items_.empty(); }

  private:
    struct Item {
        ObjectRef target;
        Kind kind;
        Vec3 from;
        Vec3 to;
        float duration;
        float elapsed;
    };
    static Vec3 current(Object* o, Kind k);
    static void apply(Object* o, Kind k, Vec3 v);
    std::vector<Item> items_;
};

}  // namespace cin
