// Opens web and mail addresses with the desktop's opener program, and passes on quit requests.
#pragma once

#include <functional>
#include <string>

#include "platform/log.h"
#include "platform/os.h"

namespace cin {

class DesktopOpener final : public OsService {
  public:
    // Told the address that could not be opened: refused here, the opener missing, or the
    // opener ending with a failure. Called on the main thread (the reason is logged already,
    // `unlogged` is empty) or on the opener's waiter thread, which may not touch the log and
    // hands its line over in `unlogged`.
    using FailureHandler = std::function<void(const std::string& url, const std::string& unlogged)>;

    // `opener` is found on PATH unless it holds a '/'. `log` must outlive this object.
    DesktopOpener(LogSink& log, std::function<void(int)> onQuit, std::string opener = "xdg-open",
                  FailureHandler onFailure = {});

    // Hands an http, https or mailto address, as one argument and without a shell, to the
    // opener; anything else is refused with a log line. Never waits for the opener.
    void openUrl(const std::string& url) override;
    void quit(int status) override;

  private:
    LogSink& log_;
    std::function<void(int)> onQuit_;
    std::string opener_;
    FailureHandler onFailure_;
};

}  // namespace cin
