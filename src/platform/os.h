// Operating-system services: open a web address outside the game, and end the application.
#pragma once

#include <string>

namespace cin {

class OsService {
  public:
    virtual ~OsService() = default;
    // Hands the address to the desktop; returns at once. Implementations refuse anything but
    // http, https and mailto addresses (with a log line).
    virtual void openUrl(const std::string& url) = 0;
    // Ends the application after the current frame with the given exit status.
    virtual void quit(int status) = 0;
};

namespace os {
void openUrl(const std::string& url);
void quit(int status = 0);
}  // namespace os

}  // namespace cin
