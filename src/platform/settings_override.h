// Build settings that a run can replace: the promotion feed endpoint (set from the command line),
// and the store and social page addresses (replaced by tests).
#pragma once

#include <optional>
#include <string>

namespace cin {

// The promotion feed endpoint: the address set with setFeedEndpoint, else the build setting.
std::string feedEndpoint();
// Replaces the feed endpoint for the rest of the run; an empty address restores the build
// setting. Call it before the first screen loads (the game reads it on the main thread).
void setFeedEndpoint(std::string url);

// The game's store page and the maker's social page: the replacement, else the build setting.
// Either may be empty, for a build without such a page: the buttons that would open it are then
// hidden. std::nullopt restores the build setting.
std::string storeAddress();
std::string socialAddress();
void setStoreAddress(std::optional<std::string> url);
void setSocialAddress(std::optional<std::string> url);

}  // namespace cin
