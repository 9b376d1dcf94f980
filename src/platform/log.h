// The engine log: every line goes to the world's log sink (stderr, and a capture in tests).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cin {

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view line) = 0;
    // A line a person at the terminal should see too (progress at risk, a file kept aside). A
    // desktop run shows these on stderr while the rest goes only to its log file.
    virtual void warn(std::string_view line) { write(line); }
};

// Writes to stderr and keeps the last lines, so tests and the scenario runner can read them
// back; a long run keeps a bounded number and counts the rest.
class CapturingLog : public LogSink {
  public:
    static constexpr size_t kDefaultKept = 10000;

    // Keeps at least the last `kept` lines and at most an eighth more: the oldest lines are let
    // go in batches, so that a write costs the same however long the run.
    explicit CapturingLog(bool echo, size_t kept = kDefaultKept) : echo_(echo), kept_(kept) {}
    void write(std::string_view line) override;
    // The last lines written, oldest first.
    const std::vector<std::string>& lines() const { return lines_; }
    // How many older lines were let go to keep the bound.
    size_t dropped() const { return dropped_; }
    void clear() {
        lines_.clear();
        dropped_ = 0;
    }

  private:
    bool echo_;
    size_t kept_;
    size_t dropped_ = 0;
    std::vector<std::string> lines_;
};

namespace log {
// One line to the running world's log.
void write(std::string_view line);
}  // namespace log

}  // namespace cin
