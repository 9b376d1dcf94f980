// A flag set by the signal handler and read by the desktop loop.
#include "backends/sdl/StopSignals.h"

#include <signal.h>

#include <atomic>

namespace cin {
namespace {

std::atomic<bool> g_stopSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free,
              "the handler may only touch a lock-free flag");

extern "C" void onStopSignal(int) {
    g_stopSignalled.store(true);
}

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait in progress returns, and the loop looks at the flag at once.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool stopSignalled() {
    return g_stopSignalled.load();
}

}  // namespace cin
