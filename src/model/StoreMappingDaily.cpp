// The completed daily boards in the store: one JSON record under "DailyCompleted".
#include "model/StoreKeys.h"
#include "model/StoreMapping.h"

namespace model::store {

DailyCompletions readDailyCompletions(const KeyValueStore& s, std::string& why) {
    why.clear();
    if (!s.has(keys::kDailyCompleted)) return {};
    std::optional<DailyCompletions> done =
        DailyCompletions::fromJson(s.getString(keys::kDailyCompleted), why);
    return done ? *done : DailyCompletions{};
}

void writeDailyCompletions(KeyValueStore& s, const DailyCompletions& done) {
    s.setString(keys::kDailyCompleted, done.toJson());
}

DailyCompletions completeDailyBoard(KeyValueStore& s, int32_t boardDay,
                                    const std::string& levelType, int32_t today, std::string& why) {
    // An unreadable record is replaced by one that holds this board, and `why` says what was
    // not read.
    DailyCompletions done = readDailyCompletions(s, why);
    done.markCompleted(boardDay, levelType, today);
    writeDailyCompletions(s, done);
    return done;
}

}  // namespace model::store
