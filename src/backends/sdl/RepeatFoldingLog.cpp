// Counting a library's repeated log lines instead of writing them again.
#include "backends/sdl/RepeatFoldingLog.h"

namespace cin {

// Passes each remembered line on once and counts its later arrivals until flush() reports them.
// The map and the order list change together, so one mutex guards both.
void RepeatFoldingLog::write(std::string_view line) {
    const std::lock_guard lock(mutex_);
    if (auto it = repeats_.find(std::string(line)); it != repeats_.end()) {
        ++it->second;
        return;
    }
    if (repeats_.size() < kRemembered) {
        repeats_.emplace(line, 0);
        order_.emplace_back(line);
    }
    to_.write(line);
}

void RepeatFoldingLog::flush() {
    const std::lock_guard lock(mutex_);
    for (const std::string& line : order_) {
        size_t& n = repeats_[line];
        if (n > 0)
            to_.write(line + " (repeated " + std::to_string(n) + (n == 1 ? " time)" : " times)"));
        // The line itself stays remembered, so its next arrival counts as a repeat.
        n = 0;
    }
}

}  // namespace cin
