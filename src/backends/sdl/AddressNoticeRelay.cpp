// Posting the address notice to the main loop.
#include "backends/sdl/AddressNoticeRelay.h"

#include "platform/log.h"
#include "services/AddressNotice.h"

namespace cin {

// Under the mutex, tell() queues the log line and the notice on the world, or drops both once
// stop() has cleared the pointer; the strings are copied because the queued work runs later.
void AddressNoticeRelay::tell(const std::string& url, const std::string& unlogged) {
    const std::lock_guard lock(mutex_);
    if (!world_) return;
    world_->post([url, unlogged] {
        if (!unlogged.empty()) log::write(unlogged);
        AddressNotice::open(url);
    });
}

void AddressNoticeRelay::stop() {
    const std::lock_guard lock(mutex_);
    world_ = nullptr;
}

}  // namespace cin
