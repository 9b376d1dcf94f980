// Building the desktop advert and counting down to its reward.
#include "services/AdvertPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "assets/Art.h"
#include "platform/build.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/os.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "settings.h"

namespace cin {

namespace {

namespace colors = art::colors;

// Builds a full-screen advert on a canvas of its own and reports to the caller whether it was
// watched long enough. open() stores the callbacks and the start time, lays out the pictures and
// starts tick(), which refreshes the countdown until the time is up. Whether the reward is due is
// worked out from the clock when close() runs, not from the ticks, so a late tick cannot change
// the outcome. The close button and the Escape key both end in close().
constexpr Vec2 kDesign{1080, 1920};
constexpr int kAboveEverything = 1100;  // above the game and the desktop's own dialogs

// Entry game - 1 names the picture art::gameIcon(game), so the order must follow the icons.
const std::array<const char*, art::kGameIcons> kNames = {
    "Star Catcher", "Heart Match", "Digit Dash", "Grid Lock", "Moon Hop",    "Flower Link",
    "Bolt Runner",  "Gem Sort",    "Note Tap",   "Leaf Drop", "Crown Quest", "Planet Pop"};

// Decorations of the advert: pictures that take no presses (the backdrop takes them all).
Object* picture(const std::string& name, Object* parent, Vec2 size, Vec2 pos, Picture pic,
                Color color) {
    Object* o = build::picture(name, parent, size, pos, std::move(pic), color);
    o->get<Image>()->raycastTarget = false;
    return o;
}

Text* text(const std::string& name, Object* parent, const std::string& s, int fontSize, Color color,
           Vec2 size, Vec2 pos, bool bold) {
    auto* t = build::label(name, parent, s, fontSize, color, size, pos)->get<Text>();
    t->bold = bold;
    return t;
}

// Brings a game number back into the range 1 to kGameIcons. With 12 icons, 13 becomes 1 and 0
// becomes 12; adding kGameIcons before the remainder keeps 0 from going negative.
int wrapGame(int n) {
    return (n - 1 + art::kGameIcons) % art::kGameIcons + 1;
}

}  // namespace

AdvertPanel* AdvertPanel::open(int game, AdEvents events) {
    game = wrapGame(game);
    Object* root = scene::create("AdvertOverlay");
    root->add<Canvas>()->sortOrder = kAboveEverything;
    auto* scaler = root->add<CanvasScaler>();
    scaler->referenceResolution = kDesign;
    const Vec2 px = screen::size();
    // Compares the two aspect ratios by cross-multiplying, without a division. A 1920 x 1080
    // window is wider than the design and is matched by height (1); a 1080 x 2400 one is narrower
    // and is matched by width (0), so the whole design fits.
    scaler->matchWidthOrHeight = px.x * kDesign.y > kDesign.x * px.y ? 1.0f : 0.0f;
    scene::keepAcrossLoads(root);
    auto* panel = root->add<AdvertPanel>();
    input::takeKeys(root);
    panel->events_ = std::move(events);
    // Must be set before tick() below, since remaining() counts from it.
    panel->shownAt_ = Time::now();

    // The advert covers the whole screen and takes every press.
    Object* back =
        picture("AdvertBackdrop", root, kDesign, {}, art::backgroundGradient(), {1, 1, 1, 1});
    back->rect.stretch = true;
    // picture() has just switched this off; without it presses would fall through to what lies
    // beneath.
    back->get<Image>()->raycastTarget = true;

    text("AdvertSponsor", root, "Ad  ·  Sponsored", 34, art::withAlpha(colors::textLight, 0.75f),
         {480, 60}, {-270, 890}, false)
        ->align = TextAlign::Left;
    Object* pill = picture("AdvertCountdownPill", root, {350, 84}, {225, 890},
                           art::button(art::ButtonShape::Pill), art::withAlpha({0, 0, 0, 1}, 0.4f));
    panel->countdown_ =
        text("AdvertCountdown", pill, "", 34, colors::textLight, {330, 84}, {0, 2}, true);
    Object* closer = build::button("AdvertClose", root, {110, 110}, {470, 890},
                                   art::button(art::ButtonShape::Round),
                                   art::withAlpha({0, 0, 0, 1}, 0.4f), [panel] { panel->close(); });
    picture("AdvertClose icon", closer, {56, 56}, {}, art::closeIcon(), colors::textLight);

    // A light halo: the soft shadow picture is black, and a tint cannot lighten it.
    picture("AdvertGlow", root, {700, 700}, {0, 350}, art::circle(),
            art::withAlpha(colors::lavender, 0.22f));
    picture("AdvertIcon", root, {520, 520}, {0, 350}, art::gameIcon(game), {1, 1, 1, 1});
    text("AdvertName", root, kNames[size_t(game - 1)], 84, colors::textLight, {960, 110}, {0, -10},
         true);
    text("AdvertTagline", root, "A new puzzle from the makers of Cindralo. Free to play.", 40,
         art::withAlpha(colors::textLight, 0.8f), {900, 120}, {0, -110}, false);
    Object* get = build::button("AdvertInstall", root, {520, 130}, {0, -280},
                                art::button(art::ButtonShape::Pill), colors::buttonPrimary,
                                [panel] { panel->install(); });
    text("AdvertInstall caption", get, "Play free", 52, colors::textOnAccent, {480, 120}, {0, 4},
         true);

    text("AdvertMore", root, "More games", 40, art::withAlpha(colors::textLight, 0.8f), {600, 60},
         {0, -470}, true);
    // Shows the games that follow this one, at x = -250, 0 and 250. For game 11 of 12 they are 12,
    // 1 and 2.
    for (int k = 0; k < kMoreGames; ++k)
        picture("AdvertMore " + std::to_string(k + 1), root, {200, 200}, {float(k - 1) * 250, -640},
                art::gameIcon(wrapGame(game + k + 1)), {1, 1, 1, 1});
    panel->tick();
    return panel;
}

// The difference can pass kWatchSeconds by any amount, so it is held at 0.
double AdvertPanel::remaining() const {
    return std::max(0.0, kWatchSeconds - (Time::now() - shownAt_));
}

void AdvertPanel::tick() {
    showCountdown();
    // A pending tick keeps the loop awake, so the countdown runs on an otherwise still screen.
    if (remaining() > 0) invoke([this] { tick(); }, 0.25f);
}

void AdvertPanel::showCountdown() {
    Text* t = countdown_.get();
    if (!t) return;
    // Rounding up means 4.2 s left reads "5 s" and 0.1 s reads "1 s"; "0 s" is never shown.
    const double left = remaining();
    t->text =
        left > 0 ? "Reward in " + std::to_string(int(std::ceil(left))) + " s" : "Reward earned";
}

void AdvertPanel::close() {
    // Keeps a second call, say a press and Escape close together, from reporting the reward or the
    // closing twice.
    if (closed_) return;
    closed_ = true;
    // The reward is reported before the closing, so a listener knows the result by the time closed
    // arrives.
    if (remaining() <= 0) events_.earned({"Reward", 1});
    events_.closed();
    scene::destroy(object());
}

void AdvertPanel::install() {
    // The same address serves whichever game is displayed. The advert stays open and its countdown
    // goes on.
    os::openUrl(settings::kFeaturedUrl);
}

void AdvertPanel::onUpdate() {
    if (input::ownKeyDown(object(), Key::Escape)) close();
}

}  // namespace cin
