// Fills the daily panel from the calendar and the stored completions, and opens a day's board.
#include "menus/DailyBoards.h"

#include "model/StoreMapping.h"
#include "platform/calendar.h"
#include "platform/log.h"
#include "platform/log_excerpt.h"
#include "platform/scene.h"
#include "state/GameStore.h"

// The panel's rows are rebuilt from the calendar and the stored completions whenever it opens or a
// valid size is chosen. Both paths settle levelType_ before show(), which records today_;
// playDay() then turns a day offset and those two fields into a board, stores it as the next one
// and loads the game screen.
void DailyBoards::onStart() {
    if (cin::Object* p = panel.get()) p->setActive(false);
}

void DailyBoards::open() {
    const std::string played = model::store::readProgress(game_store::preferences()).levelType;
    // An unknown stored type leaves the size chosen earlier in place.
    if (model::levelTypeIndex(played) >= 0) levelType_ = played;
    show();
    if (cin::Object* p = panel.get()) p->setActive(true);
}

void DailyBoards::close() {
    if (cin::Object* p = panel.get()) p->setActive(false);
}

void DailyBoards::chooseSize(const std::string& levelType) {
    if (model::levelTypeIndex(levelType) < 0) return;
    levelType_ = levelType;
    show();
}

void DailyBoards::show() {
    today_ = cin::calendar::today();
    std::string why;
    const model::DailyCompletions done =
        model::store::readDailyCompletions(game_store::preferences(), why);
    // A read failure is only logged; the list is still filled from whatever completions came back.
    if (!why.empty())
        cin::log::write("DailyBoards: the stored daily boards are unreadable (" +
                        cin::log::excerpt(why) + ")");
    const std::vector<model::DailyArchiveEntry> archive =
        model::dailyArchive(today_, levelType_, done);
    const model::LevelRules rules = model::levelRules(levelType_, model::kLastPracticeLevel + 1);
    if (cin::Text* t = title.get())
        t->text =
            "Daily boards · " + std::to_string(rules.side) + " × " + std::to_string(rules.side);
    for (size_t i = 0; i < archive.size() && i < dayTexts.size(); ++i) {
        // "01-02": the month and the day, the year only where the board is opened.
        if (cin::Text* t = dayTexts[i].get())
            t->text = i == 0 ? "Today" : archive[i].date.substr(5);
        if (cin::Object* m = marks[i].get()) m->setActive(archive[i].completed);
    }
}

void DailyBoards::playDay(int32_t daysBack) {
    if (daysBack < 0 || daysBack >= model::kDailyArchiveDays) return;
    // Counts back from the day show() recorded, not from a fresh calendar reading, so a choice
    // made after midnight still matches the list on display: with today_ at 100, daysBack 2 gives
    // day 98.
    const int32_t day = today_ - daysBack;
    const std::optional<model::BoardCode> code = model::dailyCode(day, levelType_);
    if (!code) return;
    model::store::chooseNextBoard(game_store::preferences(), *code, day);
    cin::scene::load("MainScene");
}
