// The page's main(): the persistent folder is loaded from IndexedDB, then the game starts and
// the browser drives its frames.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backends/web/PageFiles.h"
#include "backends/web/PageScenario.h"
#include "backends/web/WebApp.h"
#include "platform/settings_override.h"

namespace {

std::unique_ptr<cin::WebApp> app;

void frame() {
    if (app && !app->step()) {
        emscripten_cancel_main_loop();
        app.reset();
        return;
    }
    cin::page_scenario::afterFrame();
}

// clang-format off
// The folder lives in IndexedDB; the game starts once it has been read back.
EM_JS(void, loadPersistentFolder, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, (err) => {
        if (err) console.warn("Cindralo: the stored progress could not be read: " + err);
        Module.ccall("cindralo_start", null, [], []);
    });
});
// The board sequence a page plays: ?seed=N names one, as --seed does on the desktop.
EM_JS(double, seedFromAddress, (), {
    const v = new URLSearchParams(location.search).get("seed");
    return v && /^[0-9]{1,15}$/.test(v) ? Number(v) : 0;
});
// Another promotion feed than the built-in one: ?feed=ADDRESS, as --feed-endpoint on the desktop
// (a test points the page at a feed server on its own machine).
EM_JS(char*, feedFromAddress, (), {
    const v = new URLSearchParams(location.search).get("feed");
    return v && (v.startsWith("http://") || v.startsWith("https://")) ? allocateUTF8(v) : 0;
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void cindralo_start() {
    cin::WebOptions options;
    options.seed = uint64_t(seedFromAddress());
    options.prefsFile = std::string(cin::page_files::kFolder) + "/prefs.sqlite";
    options.fonts = {"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans-Bold.ttf"};
    if (char* feed = feedFromAddress()) {
        cin::setFeedEndpoint(feed);
        free(feed);
    }
    std::string error;
    app = cin::WebApp::create(options, error);
    if (!app) {
        EM_ASM({ console.error("Cindralo: " + UTF8ToString($0)); }, error.c_str());
        return;
    }
    cin::page_scenario::install(app->world());
    emscripten_set_main_loop(frame, 0, 0);
}

int main() {
    loadPersistentFolder(cin::page_files::kFolder);
    return 0;
}
