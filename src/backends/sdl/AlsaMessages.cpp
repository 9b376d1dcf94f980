// ALSA's error handler, pointed at the game's log. SDL loads the same libasound at run time, so
// the handler set here is the one its audio driver's errors reach.
#include "backends/sdl/AlsaMessages.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "backends/sdl/RepeatFoldingLog.h"

namespace cin {

namespace {

// ALSA probes every device it knows of on a machine without sound, each probe with the same
// dozen complaints: the first of each is kept, the rest counted.
std::mutex alsaMutex;
std::unique_ptr<RepeatFoldingLog> alsaLog;

// ALSA's handler type is C-variadic, so its message is formatted here with vsnprintf.
void onAlsaMessage(const char* file, int line, const char* function, int err, const char* fmt,
                   ...) {
    const std::lock_guard lock(alsaMutex);
    if (!alsaLog) return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    std::string out = "ALSA: ";
    out += file ? file : "?";
    out += ":" + std::to_string(line) + " (" + (function ? function : "?") + ") " + text;
    if (err != 0) out += std::string(": ") + snd_strerror(err);
    alsaLog->write(out);
}

}  // namespace

void routeAlsaMessagesTo(LogSink* log) {
    {
        const std::lock_guard lock(alsaMutex);
        alsaLog.reset();  // its counts go to the log it had
        if (log) alsaLog = std::make_unique<RepeatFoldingLog>(*log);
    }
    snd_lib_error_set_handler(onAlsaMessage);
}

void reportRepeatedAlsaMessages() {
    const std::lock_guard lock(alsaMutex);
    if (alsaLog) alsaLog->flush();
}

}  // namespace cin
