// Build settings that a run can replace: the promotion feed endpoint (set from the command line).
#pragma once

#include <string>

namespace cin {

// The promotion feed endpoint: the address set with setFeedEndpoint, else the build setting.
std::string feedEndpoint();
// Replaces the feed endpoint for the rest of the run; an empty address restores the build
// setting. Call it before the first screen loads (the game reads it on the main thread).
void setFeedEndpoint(std::string url);

}  // namespace cin
