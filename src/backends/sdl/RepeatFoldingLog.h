// A log that passes on the first of each distinct line and counts its repeats, for a library
// that says the same few things hundreds of times (ALSA probing every device of a soundless
// machine).
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/log.h"

namespace cin {

class RepeatFoldingLog final : public LogSink {
  public:
    // Past this many distinct lines, new ones pass on without being remembered.
    static constexpr size_t kRemembered = 256;

    explicit RepeatFoldingLog(LogSink& to) : to_(to) {}
    ~RepeatFoldingLog() override { flush(); }
    RepeatFoldingLog(const RepeatFoldingLog&) = delete;
    RepeatFoldingLog& operator=(const RepeatFoldingLog&) = delete;

    // Safe from any thread: the library reports from whichever thread opened it.
    void write(std::string_view line) override;
    // Writes "<line> (repeated N times)" for every line repeated since the last flush, in the
    // order the lines first came; a later report counts only the repeats since this one.
    void flush();

  private:
    std::mutex mutex_;
    LogSink& to_;
    std::unordered_map<std::string, size_t> repeats_;
    std::vector<std::string> order_;
};

}  // namespace cin
