// The level chooser's daily boards: today's board of a size and the archive of the last 30
// days, each day marked once its board of that size has been completed.
#pragma once

#include <array>
#include <string>

#include "model/DailyBoard.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/ui.h"

class DailyBoards : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::ObjectRef panel;
    cin::Ref<cin::Text> title;  // "Daily boards · 10 × 10"
    // One per day of the archive, today's first: its date and its completed mark.
    std::array<cin::Ref<cin::Text>, model::kDailyArchiveDays> dayTexts;
    std::array<cin::ObjectRef, model::kDailyArchiveDays> marks;

    void onStart() override;

    // Handlers of the panel's controls. The panel opens on the size played last.
    void open();
    void close();
    void chooseSize(const std::string& levelType);
    // Opens the daily board `daysBack` days before today (0: today's) on the game screen.
    void playDay(int32_t daysBack);

    const std::string& levelType() const { return levelType_; }

  private:
    void show();

    std::string levelType_ = "10x10";
    int32_t today_ = 0;  // read when the panel opens; a day later the archive moves on
};
