// Building the help, keys and about panels: a dimmer, a card, a title, lines of text and "Done".
#include "scenes/InfoPanels.h"

#include <string>
#include <vector>

#include "menus/ClosesOnEscape.h"
#include "menus/KeyboardFocus.h"
#include "platform/build.h"
#include "scenes/MenuLook.h"
#include "version.h"

namespace cin {

namespace {

namespace colors = art::colors;

// One row of the keys panel, shown in table order. Both strings are display text and bind nothing:
// F1 and Ctrl+?, for example, are bound in GameScreenShortcuts.cpp, so a key changed there has to
// be changed here too.
struct Shortcut {
    const char* keys;
    const char* does;
};
constexpr Shortcut kShortcuts[] = {
    {"Arrows", "move the cursor or the focus"},
    {"Space, Return", "anchor and end a selection; press"},
    {"Tab, Shift+Tab", "next or previous button"},
    {"Escape", "drop the anchor, close, go back"},
    {"H", "a hint"},
    {"P", "pause"},
    {"Ctrl+N", "a new board of this size"},
    {"Ctrl+R", "restart this board"},
    {"Ctrl+Z", "undo the last find"},
    {"Ctrl+Shift+Z", "redo"},
    {"F1", "how to play"},
    {"Ctrl+?", "these keys"},
    {"Ctrl+Q", "quit (the board is kept)"},
    {"F11, Alt+Return", "full screen"},
};

// The step between neighbouring lines and also the height of a line's label, so the boxes touch
// without overlapping.
constexpr float kRow = 72;

// The panel's window and card; the card's title at its top.
Object* panelWindow(const std::string& name, Object* canvas, Vec2 cardSize,
                    const std::string& title, Object*& card) {
    Object* window = build::node(name, canvas, canvas->rect.size);
    window->rect.stretch = true;
    look::dimmer(name + "Dim", window);
    // Handed back through `card` so that the caller can fill it before calling finish(). Positions
    // count from the card's centre: on a card 1000 high the title sits at 500 - 110 = 390.
    card = look::card(name + "Card", window, cardSize, {0, 0});
    build::label(name + "Title", card, title, 72, colors::textDark, {cardSize.x - 100, 110},
                 {0, cardSize.y / 2 - 110})
        ->get<Text>()
        ->bold = true;
    return window;
}

// Completes a panel once its card is filled. "Done" and Escape share one closure, which hides the
// window and does not destroy it, so the same panel can be shown again.
Object* finish(Object* window, Object* card) {
    // The closure outlives this call, so it holds a reference that it can test instead of a bare
    // pointer.
    ObjectRef ref = window;
    auto close = [ref] {
        if (Object* w = ref.get()) w->setActive(false);
    };
    const float bottom = -card->rect.size.y / 2 + 110;
    look::textButton(window->name() + "Done", card, {440, 130}, {0, bottom}, "Done", 52,
                     colors::buttonPrimary, close)
        ->add<MainAction>();
    window->setActive(false);
    return closeOnEscape(window, close);
}

// `top` is the centre of the first line. The card's height is not consulted, so the caller must
// leave room: the help panel's seven lines start at 300 and end at 300 - 6 * 72 = -132, well above
// the upper edge of "Done" at -325.
void lines(Object* card, const std::string& name, const std::vector<std::string>& texts, float top,
           int fontSize, Color color) {
    for (size_t i = 0; i < texts.size(); ++i) {
        Object* line =
            build::label(name + " " + std::to_string(i + 1), card, texts[i], fontSize, color,
                         {card->rect.size.x - 120, kRow}, {0, top - float(i) * kRow});
        line->get<Text>()->align = TextAlign::Left;
    }
}

}  // namespace

Object* helpPanel(Object* canvas) {
    Object* card = nullptr;
    Object* window = panelWindow("HelpPanel", canvas, {920, 1000}, "How to play", card);
    lines(card, "HelpLine",
          {"Each number in the list hides on the board,", "across, down or diagonal.",
           "Drag from its first digit to its last,", "or move with the arrows and press Space",
           "at both ends.", "Find them all to clear the board.",
           "Ctrl+Z takes the last find back; P pauses."},
          300, 40, colors::textDark);
    return finish(window, card);
}

Object* shortcutsPanel(Object* canvas) {
    Object* card = nullptr;
    // The card grows with the table: 14 rows make it 400 + 14 * 72 = 1408 high, with the first row
    // at 484 and the last at -452. "Done" begins at -529, and that gap stays the same for any
    // number of rows. Up to 21 rows (1912) fit the design height of 1920.
    const float height = 400 + kRow * float(std::size(kShortcuts));
    Object* window = panelWindow("ShortcutsPanel", canvas, {980, height}, "Keys", card);
    const float top = height / 2 - 220;
    for (size_t i = 0; i < std::size(kShortcuts); ++i) {
        const std::string n = std::to_string(i + 1);
        const float y = top - float(i) * kRow;
        // The key column spans -465 to -135 and the description column -120 to 440, so widening
        // either one means moving the other.
        Object* keys = build::label("ShortcutKeys " + n, card, kShortcuts[i].keys, 38,
                                    colors::textDark, {330, kRow}, {-300, y});
        keys->get<Text>()->bold = true;
        keys->get<Text>()->align = TextAlign::Left;
        build::label("ShortcutDoes " + n, card, kShortcuts[i].does, 36, colors::textMuted,
                     {560, kRow}, {160, y})
            ->get<Text>()
            ->align = TextAlign::Left;
    }
    return finish(window, card);
}

Object* aboutPanel(Object* canvas) {
    Object* card = nullptr;
    Object* window = panelWindow("AboutPanel", canvas, {920, 900}, "About", card);
    build::label("AboutVersion", card, std::string(version::kName) + " " + version::kVersion, 48,
                 colors::textDark, {800, 80}, {0, 200})
        ->get<Text>()
        ->bold = true;
    lines(card, "AboutLine",
          {"Free software under the MIT licence.", "Made by the Cindralo developers.",
           "Pictures and sounds are made by the game's", "own code. Text in DejaVu Sans."},
          90, 38, colors::textMuted);
    return finish(window, card);
}

}  // namespace cin
