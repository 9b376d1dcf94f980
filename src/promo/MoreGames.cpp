// The more-games screen's buttons, their icons, their order and the screen's controls.
#include "promo/MoreGames.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/log_excerpt.h"
#include "platform/object.h"
#include "platform/os.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/settings_override.h"
#include "platform/ui.h"
#include "platform/web.h"
#include "promo/FeedRequest.h"
#include "promo/PercentEncode.h"
#include "settings.h"

namespace {

constexpr int kStartScreen = 1;

// The whole of `name` read as a signed 16-bit decimal number.
std::optional<int16_t> readIndex(const std::string& name) {
    // The text must be used up to its end: "12" gives 12, "12a" stops early, an empty name has no
    // digits and "40000" does not fit, so the last three give nothing. "-3" does pass and is left
    // to the caller's range check.
    int16_t value = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The pixels the icon of `btn` is shown in (one layout unit is one pixel on this screen).
cin::PictureFit iconFit(cin::Object* btn) {
    cin::Object* holder = btn->child(0);
    const cin::Vec2 size = holder ? holder->rect.size : cin::Vec2{};
    // Rounds up so the picture is not smaller than its cell: 350.2 units give 351 pixels. A button
    // without a holder has size 0 and ends up as 1 by 1.
    auto pixels = [](float units) { return std::clamp(int(std::ceil(units)), 1, 4096); };
    return {pixels(size.x), pixels(size.y)};
}

}  // namespace

void MoreGames::onStart() {
    cin::Object* first = object()->child(0);
    container = first ? first->child(0) : nullptr;
    if (!container) cin::log::write("MoreGames: no container (first child of the first child)");
    rateUsUrl = cin::settings::kFeaturedUrl;
}

void MoreGames::onUpdate() {
    if (cin::input::keyDown(cin::Key::Escape)) cin::os::quit(0);
    if (!cin::web::networkReachable()) cin::scene::load(kStartScreen);
}

void MoreGames::buildButtons() {
    cin::Object* parent = container.get();
    if (!parent) {
        cin::log::write("MoreGames: no container for the game buttons");
        return;
    }
    cin::Prefab prefab = cin::resources::load("RateUsBtn");
    if (!prefab) {
        cin::log::write("MoreGames: no button template \"RateUsBtn\"");
        return;
    }
    const auto& names = FeedRequest::gameNames;
    const auto& icons = FeedRequest::gameIcons;
    for (size_t i = 0; i < names.size(); ++i) {
        cin::Object* btn = cin::scene::instantiate(prefab, parent);
        if (!btn) {
            cin::log::write("MoreGames: the button template \"RateUsBtn\" built nothing");
            return;
        }
        btn->setAsLastSibling();
        // The name carries the feed index, which openGamePage reads back. Shuffling changes only
        // the sibling position, so the button named "3" opens entry 3 wherever it lands.
        btn->setName(std::to_string(i));
        if (cin::Object* label = btn->child(1))
            if (auto* text = label->get<cin::Text>()) text->text = names[i];
        if (auto* button = btn->get<cin::Button>()) button->onClick.add([this] { openGamePage(); });
        // The icon list may be shorter than the names; such an entry queues an empty address and
        // still has its button.
        waitingIcons_.push_back({i < icons.size() ? icons[i] : std::string(), btn, iconFit(btn)});
    }
    iconsInFeed_ = names.size();
    askForIcons();
    shuffleButtons();
}

namespace {
// Four bytes per pixel, widened before multiplying: a 350 by 350 cell takes 490,000 bytes, so 68
// such icons fit in the 32 MB budget.
size_t bytesOf(cin::PictureFit fit) {
    return size_t(fit.width) * size_t(fit.height) * 4;
}
}  // namespace

void MoreGames::askForIcons() {
    while (!waitingIcons_.empty()) {
        WaitingIcon& next = waitingIcons_.front();
        const size_t share = bytesOf(next.fit);
        // Stops at the first icon that does not fit, even if a later one is smaller, which keeps
        // the requests in feed order.
        if (iconBytesTaken_ + share > kIconBudgetBytes) break;
        // Booked before the routine starts, because downloadIcon subtracts the same amounts after
        // its wait and both totals are unsigned.
        iconBytesTaken_ += share;
        ++iconsOnTheirWay_;
        startRoutine(downloadIcon(std::move(next.url), next.button, next.fit));
        waitingIcons_.pop_front();
    }
    // While a download is running, its end calls this again, so the rest can wait. With none
    // running nothing more will be freed, and the queue is given up.
    if (iconsOnTheirWay_ > 0 || waitingIcons_.empty()) return;
    cin::log::write("MoreGames: " + std::to_string(waitingIcons_.size()) + " of " +
                    std::to_string(iconsInFeed_) + " icons keep the template picture: the " +
                    std::to_string(kIconBudgetBytes / (size_t{1024} * 1024)) +
                    " MB for icons is taken");
    waitingIcons_.clear();
}

// The parameters are values, so they outlive the queue entry, which is popped while the download
// is still waiting.
cin::Routine MoreGames::downloadIcon(std::string mediaUrl, cin::ObjectRef btn,
                                     cin::PictureFit fit) {
    cin::PictureReply reply = co_await cin::web::getPicture(mediaUrl, fit);
    --iconsOnTheirWay_;
    // The share asked for goes back but for what the icon shown takes.
    iconBytesTaken_ -= bytesOf(fit);
    // Looked up after the wait, since the button may have gone meanwhile; then no picture is set
    // and the whole share stays returned.
    cin::Object* b = btn.get();
    cin::Object* holder = b ? b->child(0) : nullptr;
    auto* image = holder ? holder->get<cin::Image>() : nullptr;
    if (!reply.ok) {
        cin::log::write("icon " + cin::log::excerpt(mediaUrl) + ": " +
                        cin::log::excerpt(reply.error));
    } else if (image) {
        image->picture = reply.picture;
        iconBytesTaken_ += reply.picture ? reply.picture->rgba.size() : 0;
    }
    // Runs after failures too, so the freed bytes reach the next waiting icon and the last
    // download can close the queue.
    askForIcons();
}

void MoreGames::shuffleButtons() {
    cin::Object* parent = container.get();
    if (!parent) return;
    // Works on a copy, as the loop reorders the children themselves. Each pass draws one of those
    // left and puts it at place p: from A, B, C the draws 1, 1, 0 give B, C, A.
    std::vector<cin::Object*> list = parent->children();
    for (int p = 0; !list.empty(); ++p) {
        auto r = size_t(cin::Random::Range(0, int32_t(list.size())));
        list[r]->setSiblingIndex(p);
        list.erase(list.begin() + std::ptrdiff_t(r));
    }
}

void MoreGames::openGamePage() {
    cin::Object* pressed = cin::ui::selected();
    if (!pressed) {
        cin::log::write("GameUrl: no button is selected");
        return;
    }
    std::optional<int16_t> index = readIndex(pressed->name());
    if (!index) {
        cin::log::write("GameUrl: button name \"" + cin::log::excerpt(pressed->name()) +
                        "\" is not a feed index; nothing opened");
        return;
    }
    const auto& packs = FeedRequest::gamePackages;
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (*index < 0 || size_t(*index) >= packs.size()) {
        cin::log::write("GameUrl: feed index " + std::to_string(*index) + " is outside the " +
                        std::to_string(packs.size()) + " entries; nothing opened");
        return;
    }
    // The package name comes from the feed, so it is encoded to stay one component of the address:
    // "a&b" becomes "a%26b".
    cin::os::openUrl(std::string(cin::settings::kAppDetailsPrefix) +
                     percentEncode(packs[size_t(*index)]));
}

void MoreGames::goOn() {
    cin::scene::load(cin::scene::activeIndex() + 1);
}

void MoreGames::openRatePage() {
    cin::os::openUrl(rateUsUrl);
}

void MoreGames::openSocialPage() {
    cin::os::openUrl(cin::socialAddress());
}
