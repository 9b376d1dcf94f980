// Screen 2, "LevelScene": one card per level type with the player's level on it, under a top
// bar with the home and shop buttons.
#include <array>

#include "menus/LevelCounterLabels.h"
#include "menus/LevelTypeButtons.h"
#include "menus/Navigation.h"
#include "platform/build.h"
#include "scenes/EdgeAnchor.h"
#include "scenes/MenuLook.h"
#include "scenes/ScreenParts.h"
#include "scenes/Screens.h"
#include "scenes/StatisticsPanelLayout.h"

namespace cin {

namespace {

namespace colors = art::colors;

// Builds a vertical list of five board-size cards from one table and splits each card between two
// behaviours on the same canvas: its button goes to LevelTypeButtons, its level number text to
// LevelCounterLabels. Table order ties the parts together, since it fixes the order of the cards,
// the order of levelButtons and which text reaches which label field. The top bar has to be in the
// shared ScreenParts before navigation is added, because the home button is placed from the bar's
// size.
struct LevelType {
    const char* name;  // the button's name is what gets stored as the level type
    const char* caption;
    const char* mood;
    Color tint;
};

// Order matters here: the builder assigns counters by index, so entry 0 must stay the 8x8 type,
// entry 1 the 10x10 and so on. Adding an entry also means changing the counters array, the label
// assignments and the list's height.
const std::array<LevelType, 5> kTypes{{
    {"8x8", "8 × 8", "Easy going", colors::teal},
    {"10x10", "10 × 10", "A fair challenge", colors::sky},
    {"12x12", "12 × 12", "For sharp eyes", colors::lavender},
    {"15x15", "15 × 15", "Tough", colors::rose},
    {"20x20", "20 × 20", "Expert", colors::coral},
}};

// A level card: the board size and its mood on the left, the level badge on the right.
// Returns the label that shows the level number.
Text* levelCard(Object* list, const LevelType& type, Button*& button) {
    // The empty last argument leaves the button without a click handler; the caller passes the
    // button on to LevelTypeButtons instead.
    Object* card =
        look::faceButton(type.name, list, {900, 230}, {}, art::ButtonShape::Rounded, type.tint, {});
    button = card->get<Button>();
    // The caption spans x from -410 to 110 and the badge from 230 to 410, so both keep 40 units
    // from the edges of the 900-wide card.
    Object* caption = build::label(std::string(type.name) + " caption", card, type.caption, 84,
                                   colors::textOnAccent, {520, 110}, {-150, 28});
    caption->get<Text>()->bold = true;
    caption->get<Text>()->align = TextAlign::Left;
    Object* mood = build::label(std::string(type.name) + " mood", card, type.mood, 38,
                                colors::textOnAccent, {520, 60}, {-150, -52});
    mood->get<Text>()->align = TextAlign::Left;
    Object* badge = build::picture(std::string(type.name) + " badge", card, {180, 180}, {320, 0},
                                   art::circle(), {1, 1, 1, 0.92f});
    // With the badge out of hit testing, a press on it can reach the card's face, so the badge is
    // part of the button.
    badge->get<Image>()->raycastTarget = false;
    build::label(std::string(type.name) + " level caption", badge, "LEVEL", 28, colors::textMuted,
                 {180, 40}, {0, 42})
        ->get<Text>()
        ->bold = true;
    Object* number = build::label(std::string("level_") + type.name, badge, "1", 68,
                                  colors::textDark, {180, 80}, {0, -16});
    number->get<Text>()->bold = true;
    return number->get<Text>();
}

}  // namespace

void buildLevelScreen(World& w) {
    Object* canvas = look::fittedCanvas("Canvas", 0, w.screenSize());
    ScreenParts parts;
    parts.canvas = canvas;
    parts.background = build::backdrop("Background", canvas, art::backgroundGradient());
    addBackground(parts);

    Object* top = build::picture("TopBar", canvas, {look::kDesign.x, 200}, {}, art::roundedRect(),
                                 colors::boardBack);
    top->add<EdgeAnchor>()->edge = EdgeAnchor::Edge::Top;
    // addNavigation makes the home button only when topBar is set, so this has to come before the
    // call.
    parts.topBar = top;
    Navigation* nav = addNavigation(parts);
    Object* title = build::label("Title", top, "Choose a board", 64, colors::textLight, {640, 120});
    title->get<Text>()->bold = true;
    // Mirrors the home button: the bar is 200 high, so that button is 140 wide with its centre 112
    // in from the left edge, the same numbers as used here on the right.
    look::iconButton("ShopButton", top, 140, {look::kDesign.x / 2 - 112, 0},
                     art::ButtonShape::Round, art::shopIcon(), colors::buttonAccent,
                     [nav] { nav->goToShop(); });

    // Five cards of 230 with four gaps of 44 make 1326 units; the 44 must match the layout's
    // spacing on the next line.
    Object* list = build::node("LevelList", canvas, {900, 5 * 230 + 4 * 44}, {0, -40});
    list->add<VerticalLayout>()->spacing = 44;
    auto* manager = build::node("LevelManager", canvas, {0, 0})->add<LevelTypeButtons>();
    auto* labels = build::node("textboxhandler", canvas, {0, 0})->add<LevelCounterLabels>();
    std::array<Text*, 5> counters{};
    for (size_t k = 0; k < kTypes.size(); ++k) {
        Button* button = nullptr;
        counters[k] = levelCard(list, kTypes[k], button);
        manager->levelButtons.emplace_back(button);
    }
    labels->label8x8 = counters[0];
    labels->label10x10 = counters[1];
    labels->label12x12 = counters[2];
    labels->label15x15 = counters[3];
    labels->label20x20 = counters[4];

    Object* note = build::label("Note", canvas, "Each board size keeps its own level.", 40,
                                colors::textLight, {900, 70});
    note->add<EdgeAnchor>()->edge = EdgeAnchor::Edge::Bottom;
    note->get<EdgeAnchor>()->inset = 70;

    addStatisticsPanel(canvas);
}

}  // namespace cin
