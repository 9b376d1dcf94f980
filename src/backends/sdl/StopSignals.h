// SIGTERM, SIGINT and SIGHUP as a request to close the window game.
#pragma once

#include <functional>

namespace cin {

// Catches SIGTERM, SIGINT and SIGHUP (the terminal the game was started from has closed) from
// now on, even where the game was started with them ignored (a shell's background job, some
// launchers), so that they end the game as closing the window does, with the progress stored,
// rather than killing it or being lost. Call it before any other thread starts: the signals are
// blocked in every thread and taken by one thread of their own, so that they can wake a loop that
// sleeps until the next event. Programs the game starts must unblock them (the desktop opener
// does).
void catchStopSignals();
// True once one of them has arrived.
bool stopSignalled();
// What the signals' thread calls when one arrives (nothing: forget it), e.g. to post an event
// that wakes the desktop loop.
void wakeOnStopSignal(std::function<void()> wake);

}  // namespace cin
