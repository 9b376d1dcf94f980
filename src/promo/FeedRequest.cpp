// The promotion feed request and the storing of its entries.
#include "promo/FeedRequest.h"

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings_override.h"
#include "platform/web.h"
#include "promo/FeedReply.h"
#include "promo/MoreGames.h"

namespace {
// Fetches the promotion entries and passes them to the more-games screen through class-wide
// arrays. Starting the component checks the network, then runs a coroutine that waits for the
// reply, parses it and tests its message before storing anything. A network error loads the start
// screen, while an unusable reply is only logged. The arrays must be filled before the screen
// builds its buttons, since it reads them from there.
constexpr int kStartScreen = 1;
constexpr const char* kSuccess = "Data fetched successfully";
}  // namespace

void FeedRequest::onStart() {
    checkNetwork();
    feedUrl = cin::feedEndpoint();
    startRoutine(postRequest(feedUrl));
}

void FeedRequest::checkNetwork() {
    if (!cin::web::networkReachable()) cin::scene::load(kStartScreen);
}

void FeedRequest::goToStartScreen() {
    cin::scene::load(kStartScreen);
}

cin::Routine FeedRequest::postRequest(std::string endpoint) {
    const cin::FormFields form{{"platform", "android"}, {"type", "game"}};
    cin::WebReply reply = co_await cin::web::postForm(endpoint, form);
    if (reply.networkError) {
        cin::log::write("Error While Sending: " + reply.error);
        cin::scene::load(kStartScreen);
        co_return;
    }
    cin::log::write("Received: " + reply.body);

    std::optional<FeedContents> received = parseFeedReply(reply.body);
    if (!received) {
        cin::log::write("promotion feed: the reply is not a usable feed object (HTTP " +
                        std::to_string(reply.status) + ")");
        co_return;
    }
    if (received->message != kSuccess) {
        cin::log::write("promotion feed: the reply's message is not \"" + std::string(kSuccess) +
                        "\"; no entries");
        co_return;
    }

    const size_t n = received->data.size();
    // Filled aside and moved in together, so index i means the same entry in all four arrays. The
    // early returns above leave the former contents in place; a reply without entries makes n 0
    // and empties them.
    std::vector<std::string> names(n), icons(n), packs(n), ios(n);
    for (size_t i = 0; i < n; ++i) {
        const FeedEntry& d = received->data[i];
        names[i] = d.name;
        icons[i] = d.file;
        packs[i] = d.packageName;
        ios[i] = d.iosApp;
    }
    gameNames = std::move(names);
    gameIcons = std::move(icons);
    gamePackages = std::move(packs);
    gameIosIds = std::move(ios);

    if (MoreGames* screen = moreGames.get())
        screen->buildButtons();
    else
        cin::log::write("promotion feed: no more-games screen to show the entries on");
}
