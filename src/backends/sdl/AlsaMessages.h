// Keeps the sound library's own complaints (ALSA's "cannot find card '0'" on a machine without
// sound) off the terminal: they go to the game's log instead.
#pragma once

#include "platform/log.h"

namespace cin {

// From now on ALSA's messages go to `log` as "ALSA: file:line (function) message"; nullptr
// drops them. `log` must stay alive until it is replaced.
void routeAlsaMessagesTo(LogSink* log);

}  // namespace cin
