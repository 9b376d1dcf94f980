// Rejected selections fade out instead of vanishing, so a wrong drag is seen to be wrong.
#include "puzzle/RejectedTrace.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace {
constexpr cin::Color kMutedRed{0.78f, 0.30f, 0.30f, 0.6f};
}

void RejectedTrace::leave(const cin::LineRenderer& line) {
    cin::Object* o = cin::scene::create(kName);
    auto* shape = o->add<cin::LineRenderer>();
    shape->points = line.points;
    shape->startWidth = line.startWidth;
    shape->endWidth = line.endWidth;
    shape->capVertices = line.capVertices;
    // A material of its own: fading it must not touch any other line.
    shape->material = cin::makeMaterial("rejected", kMutedRed);
    auto* trace = o->add<RejectedTrace>();
    trace->shape_ = shape;
    trace->startAlpha_ = kMutedRed.a;
}

void RejectedTrace::onUpdate() {
    age_ += cin::Time::delta();
    cin::LineRenderer* shape = shape_.get();
    if (!shape || age_ >= kSeconds) {
        cin::scene::destroy(object());
        return;
    }
    shape->material->color.a = startAlpha_ * std::clamp(1 - age_ / kSeconds, 0.0f, 1.0f);
}
