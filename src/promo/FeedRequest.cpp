// The promotion feed request and the storing of its entries.
#include "promo/FeedRequest.h"

#include "platform/log.h"
#include "platform/log_excerpt.h"
#include "platform/scene.h"
#include "platform/settings_override.h"
#include "platform/web.h"
#include "promo/FeedReply.h"
#include "promo/MoreGames.h"

namespace {
constexpr int kStartScreen = 1;
constexpr const char* kSuccess = "Data fetched successfully";

// The reply as read on the web service's thread: a reply of a megabyte must not cost a frame.
struct FeedReading {
    std::optional<FeedContents> received;
    size_t entriesLeftOut = 0;
};

FeedReading readFeed(const cin::WebReply& reply) {
    FeedReading reading;
    if (!reply.networkError) reading.received = parseFeedReply(reply.body, &reading.entriesLeftOut);
    return reading;
}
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
    cin::ReadReply<FeedReading> read =
        co_await cin::web::postFormAndRead<FeedReading>(endpoint, form, readFeed);
    const cin::WebReply& reply = read.reply;
    if (reply.networkError) {
        cin::log::write("Error While Sending: " + cin::log::excerpt(reply.error));
        cin::scene::load(kStartScreen);
        co_return;
    }
    cin::log::write("Received: " + cin::log::excerpt(reply.body));

    std::optional<FeedContents>& received = read.read.received;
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

    if (read.read.entriesLeftOut > 0) {
        cin::log::write("promotion feed: showing the first " + std::to_string(kMaxFeedEntries) +
                        " entries; " + std::to_string(read.read.entriesLeftOut) +
                        " more were left out");
    }

    const size_t n = received->data.size();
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
