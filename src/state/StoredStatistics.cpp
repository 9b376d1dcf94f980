// Reading and counting the record of completed boards in the running world's store.
#include "state/StoredStatistics.h"

#include <string>

#include "model/StoreMapping.h"
#include "platform/calendar.h"
#include "platform/log.h"
#include "state/GameStore.h"

// Loads the board record, and adds a completed board by reading, changing and writing the whole
// record back. No copy is kept between calls.
model::Statistics stored_statistics::read() {
    std::string why;
    model::Statistics stats = model::store::readStatistics(game_store::preferences(), why);
    if (!why.empty())
        cin::log::write("BoardStatistics: the stored record is unreadable; counting starts anew");
    return stats;
}

void stored_statistics::recordCompletion(int32_t side, double seconds) {
    // After an unreadable record this starts from the empty one, and the write below replaces what
    // was stored.
    model::Statistics stats = read();
    stats.recordCompletion(side, seconds, cin::calendar::today());
    model::store::writeStatistics(game_store::preferences(), stats);
}
