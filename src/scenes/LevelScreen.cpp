// Screen 2, "LevelScene": one card per level type with the player's level on it, under a top
// bar with the home and shop buttons.
#include <array>
#include <iterator>

#include "menus/KeyboardFocus.h"
#include "menus/LevelCounterLabels.h"
#include "menus/LevelTypeButtons.h"
#include "menus/Navigation.h"
#include "model/LevelRules.h"
#include "model/StoreMapping.h"
#include "platform/build.h"
#include "scenes/CodePanelLayout.h"
#include "scenes/DailyPanelLayout.h"
#include "scenes/EdgeAnchor.h"
#include "scenes/MenuLook.h"
#include "scenes/ScreenParts.h"
#include "scenes/Screens.h"
#include "scenes/StatisticsPanelLayout.h"
#include "scenes/TextShade.h"
#include "state/GameStore.h"

namespace cin {

namespace {

namespace colors = art::colors;

// How the chooser shows each level type of the model's table, in its order.
struct LevelCardLook {
    const char* caption;
    const char* mood;
    Color tint;
};
// Entry k is paired with row k of model::kLevelTable by position alone, so a reordered table needs
// the same reordering here.
const LevelCardLook kLooks[] = {
    {"8 × 8", "Easy going", colors::teal},
    {"10 × 10", "A fair challenge", colors::sky},
    {"12 × 12", "For sharp eyes", colors::lavender},
    {"15 × 15", "Tough", colors::rose},
    {"20 × 20", "Expert", colors::coral},
};
// The array takes its length from its entries, so a level type added to the model stops the build
// until it has a look. The check covers the count, not the order.
static_assert(std::size(kLooks) == model::kLevelTypeCount, "one card look per level type");

// A level card: the board size and its mood on the left, the level counter's badge on the
// right. Returns the label that shows the counter.
Text* levelCard(Object* list, const std::string& name, const LevelCardLook& type, Button*& button) {
    // `name` becomes the card object's name, which buildLevelScreen later compares with the saved
    // level type. The position is left empty because the list's layout places the card, and no
    // click action is given here: the button goes out through `button` for LevelTypeButtons to
    // hold.
    Object* card =
        look::faceButton(name, list, {900, 230}, {}, art::ButtonShape::Rounded, type.tint, {});
    button = card->get<Button>();
    Object* caption = build::label(name + " caption", card, type.caption, 84, colors::textOnAccent,
                                   {520, 110}, {-150, 28});
    caption->get<Text>()->bold = true;
    caption->get<Text>()->align = TextAlign::Left;
    Object* mood = build::label(name + " mood", card, type.mood, 38, colors::textOnAccent,
                                {520, 60}, {-150, -52});
    mood->get<Text>()->align = TextAlign::Left;
    Object* badge = build::picture(name + " badge", card, {180, 180}, {320, 0}, art::circle(),
                                   {1, 1, 1, 0.92f});
    // Lets a press on the badge reach the card's button beneath it; the trophy is treated the same
    // way.
    badge->get<Image>()->raycastTarget = false;
    // The counter wears the trophy, as on the game screen's top bar; "Level" is the heading's.
    build::picture(name + " level trophy", badge, {58, 58}, {0, 44}, art::trophyIcon(),
                   colors::amber)
        ->get<Image>()
        ->raycastTarget = false;
    Object* number =
        build::label("level_" + name, badge, "1", 68, colors::textDark, {180, 80}, {0, -20});
    number->get<Text>()->bold = true;
    return number->get<Text>();
}

}  // namespace

// Builds from back to front: background, top bar, cards, note, panels. The cards' buttons and
// counter labels are handed to two separate objects, which share the model table's order.
void buildLevelScreen(World&) {
    Object* canvas = look::fittedCanvas("Canvas", 0);
    ScreenParts parts;
    parts.canvas = canvas;
    parts.background = build::backdrop("Background", canvas, art::backgroundGradient());
    addBackground(parts);

    Object* top = build::picture("TopBar", canvas, {look::kDesign.x, 200}, {}, art::roundedRect(),
                                 colors::boardBack);
    top->add<EdgeAnchor>()->edge = EdgeAnchor::Edge::Top;
    // Must be set before addNavigation, which adds the home button only when there is a bar.
    parts.topBar = top;
    Navigation* nav = addNavigation(parts);
    Object* title = build::label("Title", top, "Choose a board", 64, colors::textLight, {640, 120});
    shadeUnder(title);
    title->get<Text>()->bold = true;
    // Mirrors the home button: that one is 200 * 0.7 = 140 wide and sits 0.8 * 140 = 112 in from
    // the bar's left end.
    look::iconButton("ShopButton", top, 140, {look::kDesign.x / 2 - 112, 0},
                     art::ButtonShape::Round, art::shopIcon(), colors::buttonAccent,
                     [nav] { nav->goToShop(); });
    // Collects the bar's buttons and their heights at this moment, so it has to follow the last
    // button added to the bar.
    keepTopButtonsPressable(parts);

    constexpr float kCards = float(model::kLevelTypeCount);
    // Five cards need 5 * 230 + 4 * 44 = 1326 units. The 230 is the height set in levelCard and
    // the 44 is the spacing below; change them together.
    Object* list =
        build::node("LevelList", canvas, {900, kCards * 230 + (kCards - 1) * 44}, {0, -40});
    list->add<VerticalLayout>()->spacing = 44;
    auto* manager = build::node("LevelManager", canvas, {0, 0})->add<LevelTypeButtons>();
    auto* labels = build::node("textboxhandler", canvas, {0, 0})->add<LevelCounterLabels>();
    for (size_t k = 0; k < model::kLevelTypeCount; ++k) {
        Button* button = nullptr;
        // The label and the button of card k are stored at the same index k, that of its row in
        // the table.
        labels->labels[k] =
            levelCard(list, std::string(model::kLevelTable[k].name), kLooks[k], button);
        manager->levelButtons.emplace_back(button);
    }
    // The keyboard starts on the board size played last.
    const std::string lastPlayed = model::store::readProgress(game_store::preferences()).levelType;
    // The first card is the fallback when the saved level type matches no card's name.
    Button* startCard = manager->levelButtons.front().get();
    for (const Ref<Button>& b : manager->levelButtons)
        if (b && b->object()->name() == lastPlayed) startCard = b.get();
    // Added after the search is over, so that a single card on this list is marked as the
    // keyboard's starting point.
    if (startCard) startCard->object()->add<MainAction>();

    Object* note = build::label("Note", canvas, "Each board size keeps its own trophies.", 40,
                                colors::textLight, {900, 70});
    note->add<EdgeAnchor>()->edge = EdgeAnchor::Edge::Bottom;
    shadeUnder(note);
    note->get<EdgeAnchor>()->inset = 70;

    // Added last because later children of a canvas are drawn in front of earlier ones, here the
    // cards and the top bar.
    addStatisticsPanel(canvas);
    addDailyPanel(canvas);
    addCodePanel(canvas);
}

}  // namespace cin
