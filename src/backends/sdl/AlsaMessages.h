// Keeps the sound library's own complaints (ALSA's "cannot find card '0'" on a machine without
// sound) off the terminal: they go to the game's log instead.
#pragma once

#include "platform/log.h"

namespace cin {

// From now on ALSA's messages go to `log` as "ALSA: file:line (function) message", each
// distinct one once; nullptr drops them. `log` must stay alive until it is replaced, which
// writes the counts of the lines repeated meanwhile.
void routeAlsaMessagesTo(LogSink* log);
// Writes "<message> (repeated N times)" for each message repeated since the last report.
void reportRepeatedAlsaMessages();

}  // namespace cin
