// Reads the promotion feed's reply with nlohmann-json, bounded in depth.
#include "promo/FeedReply.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Reads member `key` of `o` into `out`; false when it is there with another type than string.
bool readString(const json& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

std::optional<FeedEntry> readEntry(const json& o) {
    if (!o.is_object()) return std::nullopt;
    FeedEntry d;
    if (!readString(o, "name", d.name) || !readString(o, "package_name", d.packageName) ||
        !readString(o, "file", d.file) || !readString(o, "ios_app", d.iosApp))
        return std::nullopt;
    return d;
}

}  // namespace

std::optional<FeedContents> parseFeedReply(std::string_view body) {
    // The parser itself keeps its own stack, but values deeper than the limit are dropped as
    // they are read so that an absurd nesting costs neither memory nor recursion later on.
    bool tooDeep = false;
    json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t event, json&) {
        if (depth >= kMaxFeedDepth && (event == json::parse_event_t::object_start ||
                                       event == json::parse_event_t::array_start)) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    json doc = json::parse(body.begin(), body.end(), limit, /*allow_exceptions=*/false);
    if (tooDeep || doc.is_discarded() || !doc.is_object()) return std::nullopt;

    FeedContents r;
    if (!readString(doc, "message", r.message)) return std::nullopt;
    auto data = doc.find("data");
    if (data == doc.end() || data->is_null()) return r;
    if (!data->is_array()) return std::nullopt;
    r.data.reserve(data->size());
    for (const json& entry : *data) {
        auto d = readEntry(entry);
        if (!d) return std::nullopt;
        r.data.push_back(std::move(*d));
    }
    return r;
}
