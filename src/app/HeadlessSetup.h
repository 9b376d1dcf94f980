// The services of a run without a window, taken from the command line: the preference file and
// the feed are opened exactly as the window opens them.
#pragma once

#include "app/Options.h"
#include "backends/headless/HeadlessApp.h"
#include "platform/log.h"

namespace cin {

// `serviceLog` takes the store's and the web service's own failures; it must outlive the app
// made from the result. The screen size is left to the caller.
HeadlessOptions headlessOptionsFor(const Options& options, LogSink& serviceLog);

}  // namespace cin
