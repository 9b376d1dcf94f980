// The run's replacements of build settings, if any.
#include <utility>

#include "platform/settings_override.h"
#include "settings.h"

namespace cin {

namespace {
// The static inside the function is built on first use, so an override can be set during the
// start-up of any other file.
std::string& overrideEndpoint() {
    static std::string url;
    return url;
}
std::optional<std::string>& overrideStore() {
    static std::optional<std::string> url;
    return url;
}
std::optional<std::string>& overrideSocial() {
    static std::optional<std::string> url;
    return url;
}
}  // namespace

std::string feedEndpoint() {
    const std::string& url = overrideEndpoint();
    // An empty override means none, so setting an empty address brings the built-in one back.
    return url.empty() ? std::string(settings::kFeedEndpoint) : url;
}

void setFeedEndpoint(std::string url) {
    overrideEndpoint() = std::move(url);
}

std::string storeAddress() {
    // Here only nullopt restores the built-in address; an empty string counts as a replacement.
    return overrideStore().value_or(settings::kStoreUrl);
}

std::string socialAddress() {
    return overrideSocial().value_or(settings::kSocialUrl);
}

void setStoreAddress(std::optional<std::string> url) {
    overrideStore() = std::move(url);
}

void setSocialAddress(std::optional<std::string> url) {
    overrideSocial() = std::move(url);
}

}  // namespace cin
