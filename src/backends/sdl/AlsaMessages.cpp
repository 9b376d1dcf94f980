// ALSA's error handler, pointed at the game's log. SDL loads the same libasound at run time, so
// the handler set here is the one its audio driver's errors reach.
#include "backends/sdl/AlsaMessages.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace cin {

namespace {

std::atomic<LogSink*> alsaLog{nullptr};

// ALSA's handler type is C-variadic, so its message is formatted here with vsnprintf.
void onAlsaMessage(const char* file, int line, const char* function, int err, const char* fmt,
                   ...) {
    LogSink* log = alsaLog.load();
    if (!log) return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    std::string out = "ALSA: ";
    out += file ? file : "?";
    out += ":" + std::to_string(line) + " (" + (function ? function : "?") + ") " + text;
    if (err != 0) out += std::string(": ") + snd_strerror(err);
    log->write(out);
}

}  // namespace

void routeAlsaMessagesTo(LogSink* log) {
    alsaLog.store(log);
    snd_lib_error_set_handler(onAlsaMessage);
}

}  // namespace cin
