// The engine log: every line goes to the world's log sink (stderr, and a capture in tests).
#pragma once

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

// Writes to stderr and keeps every line, so tests and the scenario runner can read them back.
class CapturingLog : public LogSink {
  public:
    explicit CapturingLog(bool echo) : echo_(echo) {}
    void write(std::string_view line) override;
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

  private:
    bool echo_;
    std::vector<std::string> lines_;
};

namespace log {
// One line to the running world's log.
void write(std::string_view line);
}  // namespace log

}  // namespace cin
