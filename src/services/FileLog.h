// The log of a desktop run: every line to a file under the user's state directory, kept small
// by rotation, and on stderr only what a person at the terminal should see.
#pragma once

#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace cin {

class FileLog final : public LogSink {
  public:
    // A log longer than this starts afresh; the previous one is kept as "<path>.1".
    static constexpr uint64_t kRotateBytes = 1024 * 1024;

    // `path` empty: no file, every line goes to stderr. When the file cannot be opened, the
    // reason goes to stderr and so does every line after it, so nothing is lost. `verbose`
    // shows every line on stderr as well as in the file.
    explicit FileLog(const std::string& path, bool verbose = false,
                     uint64_t rotateBytes = kRotateBytes);

    // Safe from any thread: the audio library reports from its own.
    void write(std::string_view line) override;
    void warn(std::string_view line) override;

    const std::string& path() const { return path_; }
    // False when the lines go to stderr because there is no file to keep them in.
    bool toFile() const { return file_.is_open(); }

  private:
    void append(std::string_view line);
    void rotate();

    std::mutex mutex_;
    std::string path_;
    bool verbose_;
    uint64_t rotateBytes_;
    std::ofstream file_;
    uint64_t size_ = 0;
};

// $XDG_STATE_HOME/cindralo/cindralo.log, else ~/.local/state/cindralo/cindralo.log; "" when
// neither variable is set to an absolute path.
std::string defaultLogPath();

}  // namespace cin
