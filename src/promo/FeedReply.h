// The promotion feed's reply records, `Received` and `Data`, and the reader that fills them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One promoted game.
struct Data {
    std::string name;          // display name, shown under the icon
    std::string package_name;  // package identifier in the application store
    std::string file;          // address of the icon picture
    std::string ios_app;       // identifier in another platform's store; kept, not used
};

struct Received {
    std::string message;  // "Data fetched successfully" marks a usable reply
    std::vector<Data> data;
};

// The reply body read by member name: missing members (and null ones) stay empty, members the
// records do not name are ignored. Nothing when the body is not a JSON object, nests deeper
// than kMaxFeedDepth, or holds a named member of another type. Needs no engine.
std::optional<Received> parseFeedReply(std::string_view body);

// Deepest nesting of objects and arrays accepted; the reply itself needs 3.
inline constexpr int kMaxFeedDepth = 32;
