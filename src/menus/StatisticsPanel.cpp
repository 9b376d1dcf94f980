// Fills the statistics panel from the stored record of completed boards.
#include "menus/StatisticsPanel.h"

#include <string>

#include "model/StoreMapping.h"
#include "platform/calendar.h"
#include "state/GameStore.h"
#include "state/StoredStatistics.h"

// Hides the panel at start; open() reads the stored record, fills the texts and only then shows
// the panel, and close() hides it again. Each text and the panel itself may be unset, and an unset
// one is skipped. Row i of the three text arrays belongs to side i of kSides, so their order must
// stay the same.
void StatisticsPanel::onStart() {
    if (cin::Object* p = panel.get()) p->setActive(false);
}

void StatisticsPanel::open() {
    const model::Statistics stats = stored_statistics::read();
    for (size_t row = 0; row < completed.size(); ++row) {
        const model::Statistics::SizeRecord r = stats.size(model::Statistics::kSides[row]);
        // A size with no completed board shows the count 0 and a dash for both times.
        const bool any = r.completed > 0;
        if (cin::Text* t = completed[row].get()) t->text = std::to_string(r.completed);
        if (cin::Text* t = best[row].get())
            t->text = any ? model::formatDuration(r.bestSeconds) : "–";
        if (cin::Text* t = median[row].get())
            t->text = any ? model::formatDuration(r.medianSeconds) : "–";
    }
    if (cin::Text* t = streak.get()) {
        const int32_t days = stats.currentStreak(cin::calendar::today());
        t->text = "Current streak: " + std::to_string(days) + (days == 1 ? " day" : " days");
    }
    if (cin::Text* t = dailyStreak.get()) {
        std::string why;
        const int32_t days = model::store::readDailyCompletions(game_store::preferences(), why)
                                 .streak(cin::calendar::today());
        t->text = "Daily streak: " + std::to_string(days) + (days == 1 ? " day" : " days");
    }
    // Shown last, so the panel appears with its texts already filled.
    if (cin::Object* p = panel.get()) p->setActive(true);
}

void StatisticsPanel::close() {
    if (cin::Object* p = panel.get()) p->setActive(false);
}
