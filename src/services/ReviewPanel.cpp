// Building and answering the desktop review dialog.
#include "services/ReviewPanel.h"

#include <string>
#include <utility>

#include "assets/Palette.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "services/DialogParts.h"
#include "services/ReviewPolicy.h"
#include "settings.h"

namespace cin {

namespace {
constexpr Color kStarOff = art::withAlpha(art::colors::textMuted, 0.45f);
constexpr Color kStarOn = art::colors::amber;
}  // namespace

// Builds the dialog with no star chosen and returns while it is still on screen; the answer
// arrives later through the button callbacks, which all end in close().
ReviewPanel* ReviewPanel::open(std::function<void()> closed) {
    dialog::Window w = dialog::open("ReviewDialog", {900, 700});
    auto* panel = w.root->add<ReviewPanel>();
    input::takeKeys(w.root);
    panel->closed_ = std::move(closed);
    dialog::text("ReviewTitle", w.card, "Enjoying Cindralo?", 60, dialog::kInk, {800, 90}, {0, 250},
                 true);
    dialog::text("ReviewText", w.card, "Tap a star to rate it on the store.", 40, dialog::kGrey,
                 {800, 70}, {0, 160});
    for (int k = 0; k < 5; ++k) {
        const std::string name = "ReviewStar" + std::to_string(k + 1);
        // Centres sit 160 apart around the middle star: k = 0 gives -320, k = 2 gives 0, k = 4
        // gives 320. At 150 wide, neighbours keep a gap of 10.
        Object* star =
            dialog::text(name, w.card, "★", 110, kStarOff, {150, 150}, {float(k - 2) * 160, 10});
        star->get<Text>()->raycastTarget = true;
        star->add<Button>()->onClick.add([panel, k] { panel->choose(k + 1); });
        panel->starTexts_[size_t(k)] = star->get<Text>();
    }
    dialog::flatButton(
        "ReviewNotNow", w.card, "Not now", {360, 120}, {-200, -240}, [panel] { panel->notNow(); },
        art::colors::buttonSecondary);
    Button* rate = dialog::flatButton("ReviewRate", w.card, "Rate", {360, 120}, {200, -240},
                                      [panel] { panel->rate(); });
    // Matches stars_ starting at 0; choose() enables the button with the first star.
    dialog::showEnabled(rate, false);
    panel->rateButton_ = rate;
    return panel;
}

void ReviewPanel::choose(int stars) {
    stars_ = stars;
    // Repaints all five, so a lower second choice also clears stars: choose(2) after choose(4)
    // leaves indexes 0 and 1 lit.
    for (int k = 0; k < 5; ++k)
        if (Text* t = starTexts_[size_t(k)].get()) t->color = k < stars ? kStarOn : kStarOff;
    if (Button* b = rateButton_.get()) dialog::showEnabled(b, true);
}

void ReviewPanel::rate() {
    if (stars_ == 0) return;
    // Any star count ends the quota for good: mayShow() returns false from here on, whether or not
    // the player goes on to rate in the store.
    ReviewPolicy::rated();
    os::openUrl(settings::kStoreUrl);
    close();
}

void ReviewPanel::notNow() {
    close();
}

void ReviewPanel::close() {
    scene::destroy(object());
    // Emptying closed_ before the call means a second close(), even one made from inside the
    // callback, finds nothing left to run.
    if (auto closed = std::exchange(closed_, {})) closed();
}

void ReviewPanel::onUpdate() {
    if (input::ownKeyDown(object(), Key::Escape)) notNow();
}

}  // namespace cin
