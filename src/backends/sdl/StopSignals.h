// SIGTERM and SIGINT as a request to close the window game.
#pragma once

namespace cin {

// Catches SIGTERM and SIGINT from now on, even where the game was started with them ignored
// (a shell's background job, some launchers), so that they end the game as closing the window
// does, with the progress stored, rather than killing it or being lost.
void catchStopSignals();
// True once one of them has arrived.
bool stopSignalled();

}  // namespace cin
