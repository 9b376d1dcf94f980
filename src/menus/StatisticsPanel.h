// The statistics panel of the level-type screen: boards completed, best and median times per
// board size, the current streak of days with a completed board and that of daily boards.
#pragma once

#include <array>

#include "model/Statistics.h"
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/ui.h"

class StatisticsPanel : public cin::Behaviour {
  public:
    // --- set by the screen layout; one row per board side of model::Statistics::kSides
    cin::ObjectRef panel;
    std::array<cin::Ref<cin::Text>, model::Statistics::kSides.size()> completed;
    std::array<cin::Ref<cin::Text>, model::Statistics::kSides.size()> best;
    std::array<cin::Ref<cin::Text>, model::Statistics::kSides.size()> median;
    cin::Ref<cin::Text> streak;
    cin::Ref<cin::Text> dailyStreak;  // days in a row with a daily board completed

    void onStart() override;

    // Handlers of the panel's controls: the record is read afresh each time the panel opens.
    void open();
    void close();
};
