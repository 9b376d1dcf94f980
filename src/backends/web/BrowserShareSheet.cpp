// The page's share sheet: navigator.share, falling back to the game's own sheet.
#include "backends/web/BrowserShareSheet.h"

#include <emscripten.h>

#include <utility>

#include "engine/World.h"
#include "platform/log.h"
#include "services/SharePanel.h"

namespace cin {

namespace {

BrowserShareSheet* live = nullptr;

// clang-format off
// 1 when the browser's sheet was asked for (its end is reported with cindralo_share_ended),
// 0 when the browser has none.
EM_JS(int, askBrowserSheet, (int request, const char* subject, const char* text), {
    if (typeof navigator === "undefined" || typeof navigator.share !== "function") return 0;
    const data = {title: UTF8ToString(subject), text: UTF8ToString(text)};
    if (typeof navigator.canShare === "function" && !navigator.canShare(data)) return 0;
    const ended = (shown, why) => {
        if (!shown) console.warn("Cindralo: the browser's share sheet was refused (" + why +
                                 "); the game's own sheet is shown");
        Module.ccall("cindralo_share_ended", null, ["number", "number"], [request, shown ? 1 : 0]);
    };
    try {
        // A player who closes the sheet without sharing ends it with an AbortError.
        navigator.share(data).then(() => ended(true),
                                   (e) => ended(e && e.name === "AbortError", e && e.name));
    } catch (e) {
        ended(false, e && e.name);
    }
    return 1;
});
// clang-format on

}  // namespace

BrowserShareSheet::BrowserShareSheet() {
    live = this;
}

BrowserShareSheet::~BrowserShareSheet() {
    if (live == this) live = nullptr;
}

void BrowserShareSheet::show(const ShareContent& content, std::function<void()> dismissed) {
    const int request = nextRequest_++;
    if (!askBrowserSheet(request, content.subject.c_str(), content.text.c_str())) {
        SharePanel::open(content, std::move(dismissed));
        return;
    }
    waiting_[request] = Waiting{World::current(), content, std::move(dismissed)};
}

void BrowserShareSheet::browserSheetEnded(int request, bool shown) {
    if (!live) return;
    auto found = live->waiting_.find(request);
    if (found == live->waiting_.end()) return;
    Waiting w = std::move(found->second);
    live->waiting_.erase(found);
    if (shown) {
        w.dismissed();
        return;
    }
    // The game's sheet is made inside a frame, as the share request was.
    w.world->post([content = std::move(w.content), dismissed = std::move(w.dismissed)]() mutable {
        SharePanel::open(content, std::move(dismissed));
    });
}

}  // namespace cin

// The browser's share sheet has closed, from the page's script.
extern "C" EMSCRIPTEN_KEEPALIVE void cindralo_share_ended(int request, int shown) {
    cin::BrowserShareSheet::browserSheetEnded(request, shown != 0);
}
