// The record of completed boards as the running game keeps it: read from the store with a log
// line when the stored one cannot be read, and a completed board counted into it.
#pragma once

#include <cstdint>

#include "model/Statistics.h"

namespace stored_statistics {
// The stored record; an unreadable one is logged and read as empty.
model::Statistics read();
// Counts a board of side `side` completed in `seconds` today, and stores the record.
void recordCompletion(int32_t side, double seconds);
}  // namespace stored_statistics
