// The daily panel: a row of board sizes, today's board, and the last 30 days as a grid of
// dates, each marked once its board of the chosen size has been completed.
#include "scenes/DailyPanelLayout.h"

#include <string>

#include "menus/ClosesOnEscape.h"
#include "menus/DailyBoards.h"
#include "model/LevelRules.h"
#include "platform/build.h"
#include "scenes/EdgeAnchor.h"
#include "scenes/MenuLook.h"

namespace cin {

namespace {

namespace colors = art::colors;

// The column offset of 2.5 used below is the middle of columns 0 to 5, so it has to change with
// this count.
constexpr int kArchiveColumns = 6;
// Cells are 128 wide and high, which leaves a gap of 12 between neighbours.
constexpr float kCellStep = 140;

}  // namespace

// Builds the panel and hands its title, date texts and marks to a DailyBoards, which the buttons
// call through a checked Ref.
void addDailyPanel(Object* canvas) {
    Object* popup = build::node("DailyPanel", canvas, canvas->rect.size);
    popup->rect.stretch = true;
    look::dimmer("DailyDim", popup);
    Object* card = look::card("DailyCard", popup, {900, 1240}, {0, 0});
    // Kept on the canvas and not under the panel, so that it stays active while the panel is
    // switched off.
    auto* daily = build::node("DailyBoards", canvas, {0, 0})->add<DailyBoards>();
    daily->panel = popup;
    Ref<DailyBoards> dailyRef = daily;
    closeOnEscape(popup, [dailyRef] {
        if (dailyRef) dailyRef->close();
    });

    Object* title =
        build::label("DailyTitle", card, "Daily boards", 56, colors::textDark, {820, 90}, {0, 540});
    title->get<Text>()->bold = true;
    daily->title = title->get<Text>();
    // Buttons stand 170 apart with k = 2 at the centre: k = 0 lands at -340 and k = 4 at 340, so
    // the row is balanced for five sizes.
    for (size_t k = 0; k < model::kLevelTypeCount; ++k) {
        // An own string, copied into the callback, so the name outlives this pass of the loop.
        const std::string type(model::kLevelTable[k].name);
        look::textButton("DailySize " + type, card, {160, 90}, {(float(k) - 2) * 170, 430}, type,
                         34, colors::buttonSecondary, [dailyRef, type] {
                             if (dailyRef) dailyRef->chooseSize(type);
                         });
    }
    look::textButton("DailyToday", card, {440, 110}, {0, 310}, "Play today", 48,
                     colors::buttonPrimary, [dailyRef] {
                         // The argument counts days back, so 0 opens the same day as the grid's
                         // first cell.
                         if (dailyRef) dailyRef->playDay(0);
                     });
    // For example, back = 8 gives row 1, column 2, so x = -70 and y = 30. With 30 days the last
    // cell, back = 29, sits at 350, -390 and ends at -454, just above the Close button's top at
    // -485; a sixth row would run into it.
    for (int32_t back = 0; back < model::kDailyArchiveDays; ++back) {
        // Today's at the top left, each row six days further back.
        const int32_t row = back / kArchiveColumns;
        const int32_t column = back % kArchiveColumns;
        const float x = (float(column) - 2.5f) * kCellStep;
        const float y = 170 - float(row) * kCellStep;
        const std::string name = "DailyDay " + std::to_string(back);
        Object* cell = look::faceButton(name, card, {128, 128}, {x, y}, art::ButtonShape::Rounded,
                                        colors::sky, [dailyRef, back] {
                                            if (dailyRef) dailyRef->playDay(back);
                                        });
        Object* date =
            build::label(name + " date", cell, "", 30, colors::textOnAccent, {128, 50}, {0, 18});
        date->get<Text>()->bold = true;
        // Both dayTexts and marks are indexed by days back, the number playDay gets, and need room
        // for kDailyArchiveDays entries.
        daily->dayTexts[size_t(back)] = date->get<Text>();
        Object* mark = build::label(name + " mark", cell, "✓ done", 24, colors::textOnAccent,
                                    {128, 40}, {0, -32});
        daily->marks[size_t(back)] = mark;
    }
    look::textButton("DailyClose", card, {440, 110}, {0, -540}, "Close", 52,
                     colors::buttonSecondary, [dailyRef] {
                         if (dailyRef) dailyRef->close();
                     });

    Object* open = look::textButton("DailyButton", canvas, {310, 110}, {-350, 0}, "Daily", 44,
                                    colors::buttonPrimary, [dailyRef] {
                                        if (dailyRef) dailyRef->open();
                                    });
    // The anchor sets y each frame, so only the x of -350 from the call above lasts.
    open->add<EdgeAnchor>()->edge = EdgeAnchor::Edge::Bottom;
    open->get<EdgeAnchor>()->inset = 150;
    // Drawn over everything else on the screen.
    popup->setSiblingIndex(int(canvas->childCount()) - 1);
}

}  // namespace cin
