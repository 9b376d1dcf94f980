// The promotion feed request and the storing of its entries.
#include "promo/Jason_Handler.h"

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings_override.h"
#include "platform/web.h"
#include "promo/FeedReply.h"
#include "promo/MoreGames.h"

namespace {
// Posts a fixed two-field form to the feed address and turns a good reply into four parallel
// class-wide arrays. Control passes from the start hook to a coroutine, which resumes once the
// reply is in and drops out at the first failed test: network, parsing, then message. The screen
// is told last, when the arrays are complete.
constexpr int kStartScreen = 1;
constexpr const char* kSuccess = "Data fetched successfully";
}  // namespace

void Jason_Handler::onStart() {
    NetworkCheck();
    url = cin::feedEndpoint();
    startRoutine(PostRequest(url));
}

void Jason_Handler::NetworkCheck() {
    if (!cin::web::networkReachable()) cin::scene::load(kStartScreen);
}

void Jason_Handler::MoveToHome() {
    cin::scene::load(kStartScreen);
}

// The address is taken by value, so the coroutine owns a copy that lasts while it is suspended.
cin::Routine Jason_Handler::PostRequest(std::string endpoint) {
    const cin::FormFields form{{"platform", "android"}, {"type", "game"}};
    cin::WebReply reply = co_await cin::web::postForm(endpoint, form);
    if (reply.networkError) {
        cin::log::write("Error While Sending: " + reply.error);
        cin::scene::load(kStartScreen);
        co_return;
    }
    cin::log::write("Received: " + reply.body);

    std::optional<Received> received = parseFeedReply(reply.body);
    if (!received) {
        cin::log::write("promotion feed: the reply is not a usable feed object (HTTP " +
                        std::to_string(reply.status) + ")");
        co_return;
    }
    // The comparison is exact, so a reply with a missing message, read as an empty string, also
    // ends here and the arrays keep what they held.
    if (received->message != kSuccess) {
        cin::log::write("promotion feed: the reply's message is not \"" + std::string(kSuccess) +
                        "\"; no entries");
        co_return;
    }

    const size_t n = received->data.size();
    std::vector<std::string> names(n), icons(n), packs(n), ios(n);
    for (size_t i = 0; i < n; ++i) {
        const Data& d = received->data[i];
        names[i] = d.name;
        icons[i] = d.file;
        packs[i] = d.package_name;
        ios[i] = d.ios_app;
    }
    App_name = std::move(names);
    App_icon = std::move(icons);
    App_packName = std::move(packs);
    App_ios = std::move(ios);

    if (MoreGames* screen = mg.get())
        screen->Create();
    else
        cin::log::write("promotion feed: no more-games screen to show the entries on");
}
