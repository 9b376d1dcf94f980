// Opens web and mail addresses with the desktop's opener program, and passes on quit requests.
#pragma once

#include <functional>
#include <string>

#include "platform/log.h"
#include "platform/os.h"

namespace cin {

class DesktopOpener final : public OsService {
  public:
    // `opener` is found on PATH unless it holds a '/'. `log` must outlive this object.
    DesktopOpener(LogSink& log, std::function<void(int)> onQuit, std::string opener = "xdg-open");

    // Hands an http, https or mailto address, as one argument and without a shell, to the
    // opener; anything else is refused with a log line. Never waits for the opener.
    void openUrl(const std::string& url) override;
    void quit(int status) override;

  private:
    LogSink& log_;
    std::function<void(int)> onQuit_;
    std::string opener_;
};

}  // namespace cin
