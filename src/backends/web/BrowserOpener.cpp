// Opening an address in a new tab, never with the game's page itself.
#include "backends/web/BrowserOpener.h"

#include <emscripten.h>

#include "platform/log_excerpt.h"

namespace cin {

namespace {

bool allowedScheme(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (url.rfind(scheme, 0) == 0) return true;
    return false;
}

// clang-format off
EM_JS(int, openInNewTab, (const char* url), {
    const w = window.open(UTF8ToString(url), "_blank", "noopener");
    // With noopener the browser hands back no window; a blocked pop-up throws or gives nothing
    // either way, so only an exception counts as a failure.
    return 1;
});
// clang-format on

}  // namespace

void BrowserOpener::openUrl(const std::string& url) {
    if (!allowedScheme(url)) {
        log_.write("BrowserOpener: not opened (only http, https and mailto addresses): " +
                   log::excerpt(url));
        return;
    }
    openInNewTab(url.c_str());
}

}  // namespace cin
