// Copying through the browser's clipboard API, with the copy command where it is missing.
#include "backends/web/BrowserClipboard.h"

#include <emscripten.h>

namespace cin {

namespace {

// clang-format off
EM_JS(void, copyToClipboard, (const char* chars), {
    const text = UTF8ToString(chars);
    const byCommand = (why) => {
        let copied = false;
        try {
            const area = document.createElement("textarea");
            area.value = text;
            area.setAttribute("readonly", "");
            area.style.position = "fixed";
            area.style.opacity = "0";
            document.body.appendChild(area);
            area.select();
            copied = document.execCommand("copy");
            area.remove();
        } catch (e) {
            why = why + "; " + e;
        }
        if (Module.canvas) Module.canvas.focus();  // the keys go back to the game
        if (!copied) console.warn("Cindralo: the text could not be copied to the clipboard (" +
                                  why + ")");
    };
    if (navigator.clipboard && typeof navigator.clipboard.writeText === "function")
        navigator.clipboard.writeText(text).catch((e) => byCommand(String(e)));
    else
        byCommand("no clipboard API");
});
// clang-format on

}  // namespace

void BrowserClipboard::setText(const std::string& text) {
    last_ = text;
    copyToClipboard(text.c_str());
}

}  // namespace cin
