// Addresses open in a new tab of the browser; the game's end stops the page's frame loop.
#pragma once

#include <functional>
#include <string>

#include "platform/log.h"
#include "platform/os.h"

namespace cin {

class BrowserOpener final : public OsService {
  public:
    BrowserOpener(LogSink& log, std::function<void(int)> quit)
        : log_(log), quit_(std::move(quit)) {}
    // http, https and mailto addresses only, as on the desktop.
    void openUrl(const std::string& url) override;
    void quit(int status) override { quit_(status); }

  private:
    LogSink& log_;
    std::function<void(int)> quit_;
};

}  // namespace cin
