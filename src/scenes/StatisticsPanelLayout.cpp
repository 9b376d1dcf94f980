// The statistics panel: a card with a table of board sizes over the level-type screen.
#include "scenes/StatisticsPanelLayout.h"

#include <string>

#include "menus/ClosesOnEscape.h"
#include "menus/StatisticsPanel.h"
#include "model/Statistics.h"
#include "platform/build.h"
#include "scenes/EdgeAnchor.h"
#include "scenes/MenuLook.h"

namespace cin {

namespace {

namespace colors = art::colors;

// Builds the statistics table with placeholder values and hands its Text labels to a
// StatisticsPanel behaviour, which both the opening button and the closing ones call. Rows follow
// the order of Statistics::kSides, and the same index picks the label in each of the panel's
// lists. The card's heights are worked out from the header line downwards in steps of kRowHeight.
constexpr float kRowHeight = 96;
// Centres of the columns, measured from the middle of a card that reaches 450 to each side. A cell
// is 200 wide, so the first runs from -370 to -170.
constexpr float kColumns[4] = {-270, -40, 140, 310};  // size, boards, best, median

// Returns the Text, not the object, so that the caller can keep the cells whose value changes.
Text* cell(const std::string& name, Object* card, const std::string& text, float column, float y,
           Color colour, bool bold = false) {
    Object* o = build::label(name, card, text, 42, colour, {200, kRowHeight}, {column, y});
    Text* t = o->get<Text>();
    t->bold = bold;
    return t;
}

}  // namespace

// The popup is made first and moved to the end of the canvas's children last, once the opening
// button exists; otherwise that button would be drawn over it.
void addStatisticsPanel(Object* canvas) {
    Object* popup = build::node("StatisticsPanel", canvas, canvas->rect.size);
    popup->rect.stretch = true;
    look::dimmer("StatisticsDim", popup);
    Object* card = look::card("StatisticsCard", popup, {900, 1240}, {0, 0});
    // The behaviour has its own node beside the popup, so hiding the popup does not switch off the
    // behaviour that opens it.
    auto* panel = build::node("StatisticsPanelBehaviour", canvas, {0, 0})->add<StatisticsPanel>();
    panel->panel = popup;
    closeOnEscape(popup, [panel] { panel->close(); });

    build::label("StatisticsTitle", card, "Your progress", 64, colors::textDark, {800, 100},
                 {0, 510})
        ->get<Text>()
        ->bold = true;
    const float headY = 390;
    cell("StatisticsHead size", card, "Board", kColumns[0], headY, colors::textMuted, true);
    cell("StatisticsHead boards", card, "Done", kColumns[1], headY, colors::textMuted, true);
    cell("StatisticsHead best", card, "Best", kColumns[2], headY, colors::textMuted, true);
    cell("StatisticsHead median", card, "Median", kColumns[3], headY, colors::textMuted, true);
    // The panel's three lists need a slot for each entry of kSides.
    for (size_t row = 0; row < model::Statistics::kSides.size(); ++row) {
        const int32_t side = model::Statistics::kSides[row];
        const std::string type = std::to_string(side) + "x" + std::to_string(side);
        const std::string caption =
            row == 0 ? "Practice" : std::to_string(side) + " × " + std::to_string(side);
        // Row 0 lies one row height under the header, at 294, and row 1 at 198.
        const float y = headY - kRowHeight * float(row + 1);
        const std::string base = "Statistics " + type;
        cell(base + " size", card, caption, kColumns[0], y, colors::textDark, true);
        panel->completed[row] = cell(base + " boards", card, "0", kColumns[1], y, colors::textDark);
        panel->best[row] = cell(base + " best", card, "–", kColumns[2], y, colors::textDark);
        panel->median[row] = cell(base + " median", card, "–", kColumns[3], y, colors::textDark);
    }
    // The streak of days with any board completed beside the one of days with a daily board.
    const float streakY = headY - kRowHeight * 7 - 30;
    // At -312 this leaves room for six rows: the sixth ends at -234 and this label begins at -272.
    // A seventh would run into it.
    panel->streak =
        build::label("StatisticsStreak", card, "", 36, colors::textDark, {420, 80}, {-215, streakY})
            ->get<Text>();
    panel->dailyStreak = build::label("StatisticsDailyStreak", card, "", 36, colors::textDark,
                                      {420, 80}, {215, streakY})
                             ->get<Text>();
    build::label("StatisticsNote", card, "Times count while the board is on screen.", 32,
                 colors::textMuted, {800, 60}, {0, headY - kRowHeight * 8 - 30});
    look::textButton("StatisticsClose", card, {440, 120}, {0, -530}, "Close", 52,
                     colors::buttonPrimary, [panel] { panel->close(); });

    // Between the level cards and the note at the foot of the screen, in a row of three:
    // between "Daily" and "Play a code".
    Object* open = look::textButton("StatisticsButton", canvas, {330, 110}, {}, "Your progress", 38,
                                    colors::buttonAccent, [panel] { panel->open(); });
    open->add<EdgeAnchor>()->edge = EdgeAnchor::Edge::Bottom;
    open->get<EdgeAnchor>()->inset = 150;
    // Drawn over everything else on the screen.
    popup->setSiblingIndex(int(canvas->childCount()) - 1);
}

}  // namespace cin
