// The scripted advertising SDK of headless runs.
#include "backends/headless/ScriptedAdverts.h"

namespace cin {

void ScriptedAdverts::load(const AdSlot& slot, const AdRequest&) {
    if (failure_)
        slot.events.failedToLoad(*failure_);
    else
        slot.events.loaded();
}

void ScriptedAdverts::show(const AdSlot& slot) {
    // Set before the event, so a handler of opening() already finds the advert on show.
    shown_ = slot;
    slot.events.opening();
}

bool ScriptedAdverts::close() {
    if (!shown_) return false;
    // The copy outlives the reset. Clearing shown_ before closed() means an advert shown from that
    // handler is not wiped afterwards.
    const AdEvents events = shown_->events;
    shown_.reset();
    events.closed();
    return true;
}

bool ScriptedAdverts::reward(const Reward& reward) {
    if (!shown_) return false;
    const AdEvents events = shown_->events;
    shown_.reset();
    events.earned(reward);
    events.closed();
    return true;
}

}  // namespace cin
