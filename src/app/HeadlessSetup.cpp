// Headless runs open the window's preference store and web service when the options ask.
#include "app/HeadlessSetup.h"

#include "platform/settings_override.h"
#include "services/CurlWebService.h"
#include "services/SqlitePreferenceStore.h"

namespace cin {

HeadlessOptions headlessOptionsFor(const Options& o, LogSink& serviceLog, std::string& refused) {
    HeadlessOptions h;
    h.seed = o.seed.value_or(1);
    h.echoLog = true;
    // Without a file the store stays in memory, so a scenario leaves nothing behind.
    if (!o.prefsFile.empty()) {
        auto opened = SqlitePreferenceStore::open(o.prefsFile, serviceLog, {.refuseForeign = true});
        if (!opened.store) {
            refused = opened.refused;
            return h;
        }
        h.prefs = std::move(opened.store);
    }
    // Without an endpoint the run stays offline and the more-games screen gives way at once.
    if (!o.feedEndpoint.empty()) {
        setFeedEndpoint(o.feedEndpoint);
        CurlWebService::Options web;
        web.caFile = o.caFile;
        h.web = std::make_unique<CurlWebService>(serviceLog, web);
    }
    return h;
}

}  // namespace cin
