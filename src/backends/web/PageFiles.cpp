// Writing the persistent folder back to IndexedDB, never two writes at once.
#include "backends/web/PageFiles.h"

#include <emscripten.h>

namespace cin::page_files {

namespace {
bool changed = false;

// clang-format off
EM_JS(int, writeBackStarted, (), {
    if (Module.cindraloSyncing) { Module.cindraloSyncAgain = true; return 1; }
    Module.cindraloSyncing = true;
    const run = () => FS.syncfs(false, (err) => {
        if (err) console.warn("Cindralo: the store could not be written to IndexedDB: " + err);
        if (Module.cindraloSyncAgain) { Module.cindraloSyncAgain = false; run(); return; }
        Module.cindraloSyncing = false;
    });
    run();
    return 1;
});
// clang-format on
}  // namespace

void markChanged() {
    changed = true;
}

void writeBackIfChanged() {
    if (!changed) return;
    changed = false;
    writeBackStarted();
}

}  // namespace cin::page_files
