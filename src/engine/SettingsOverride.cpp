// The run's replacement of the promotion feed endpoint, if any.
#include <utility>

#include "platform/settings_override.h"
#include "settings.h"

namespace cin {

namespace {
std::string& overrideEndpoint() {
    static std::string url;
    return url;
}
}  // namespace

std::string feedEndpoint() {
    const std::string& url = overrideEndpoint();
    return url.empty() ? std::string(settings::kFeedEndpoint) : url;
}

void setFeedEndpoint(std::string url) {
    overrideEndpoint() = std::move(url);
}

}  // namespace cin
