// The services of a run without a window, taken from the command line: the preference file and
// the feed are opened exactly as the window opens them.
#pragma once

#include <string>

#include "app/Options.h"
#include "backends/headless/HeadlessApp.h"
#include "platform/log.h"

namespace cin {

// `serviceLog` takes the store's and the web service's own failures; it must outlive the app
// made from the result. The screen size is left to the caller. A --prefs file that is no store
// of this game is left untouched and `refused` says why: the run must not go on.
HeadlessOptions headlessOptionsFor(const Options& options, LogSink& serviceLog,
                                   std::string& refused);

}  // namespace cin
