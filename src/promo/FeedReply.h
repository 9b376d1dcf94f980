// The promotion feed's reply records, `FeedContents` and `FeedEntry`, and the reader that fills
// them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One promoted game.
struct FeedEntry {
    std::string name;         // display name, shown under the icon
    std::string packageName;  // package identifier in the application store
    std::string file;         // address of the icon picture
    std::string iosApp;       // identifier in another platform's store; kept, not used
};

struct FeedContents {
    std::string message;  // "Data fetched successfully" marks a usable reply
    std::vector<FeedEntry> data;
};

// The reply body read by member name: missing members (and null ones) stay empty, members the
// records do not name are ignored. Nothing when the body is not a JSON object, nests deeper
// than kMaxFeedDepth, or holds a named member of another type. Needs no engine.
std::optional<FeedContents> parseFeedReply(std::string_view body);

// Deepest nesting of objects and arrays accepted; the reply itself needs 3.
inline constexpr int kMaxFeedDepth = 32;
