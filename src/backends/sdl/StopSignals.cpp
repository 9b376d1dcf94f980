// SIGTERM, SIGINT and SIGHUP (a closed terminal), taken by a thread of their own that sets a flag
// and wakes the loop.
#include "backends/sdl/StopSignals.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace cin {
namespace {

std::atomic<bool> g_stopSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free,
              "the handler may only touch a lock-free flag");

std::mutex g_wakeMutex;
std::function<void()> g_wake;

// Only for a signal sent to a thread that was running before catchStopSignals(): every later
// thread has them blocked, and the signals' thread takes them with sigwait.
extern "C" void onStopSignal(int) {
    g_stopSignalled.store(true);
}

}  // namespace

void catchStopSignals() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A handler of our own, not "ignored": an ignored signal is dropped even while blocked.
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigset_t stops;
        sigemptyset(&stops);
        for (const int stop : {SIGTERM, SIGINT, SIGHUP}) {
            sigaction(stop, &action, nullptr);
            sigaddset(&stops, stop);
        }
        pthread_sigmask(SIG_BLOCK, &stops, nullptr);
        std::thread([stops] {
            int signal = 0;
            while (sigwait(&stops, &signal) == 0) {
                g_stopSignalled.store(true);
                std::lock_guard<std::mutex> lock(g_wakeMutex);
                if (g_wake) g_wake();
            }
        }).detach();
    });
}

bool stopSignalled() {
    return g_stopSignalled.load();
}

void wakeOnStopSignal(std::function<void()> wake) {
    std::lock_guard<std::mutex> lock(g_wakeMutex);
    g_wake = std::move(wake);
}

}  // namespace cin
