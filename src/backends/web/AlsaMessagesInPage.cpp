// A page plays through the browser's Web Audio, not ALSA: there are no ALSA messages to route.
#include "backends/sdl/AlsaMessages.h"

namespace cin {

void routeAlsaMessagesTo(LogSink*) {}
void reportRepeatedAlsaMessages() {}

}  // namespace cin
