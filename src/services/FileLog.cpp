// Writing, rotating and placing the desktop log file.
#include "services/FileLog.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace cin {

namespace {

void toStderr(std::string_view line) {
    std::cerr << line << '\n';
}

}  // namespace

FileLog::FileLog(const std::string& path, bool verbose, uint64_t rotateBytes)
    : path_(path), verbose_(verbose), rotateBytes_(rotateBytes) {
    if (path_.empty()) {
        verbose_ = true;
        return;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = fs::path(path_).parent_path();
    if (!dir.empty()) {
        // The log names the player's files; a folder made for it is theirs alone to read.
        if (fs::create_directories(dir, ec))
            fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    file_.open(path_, std::ios::binary | std::ios::app);
    if (!file_) {
        toStderr("cindralo: cannot write the log file " + path_ + "; the log goes to stderr");
        verbose_ = true;
        return;
    }
    const auto existing = fs::file_size(path_, ec);
    size_ = ec ? 0 : existing;
}

void FileLog::write(std::string_view line) {
    const std::lock_guard lock(mutex_);
    append(line);
    if (verbose_) toStderr(line);
}

void FileLog::warn(std::string_view line) {
    const std::lock_guard lock(mutex_);
    append(line);
    toStderr(line);
}

void FileLog::append(std::string_view line) {
    if (!file_.is_open()) return;
    if (size_ > 0 && size_ + line.size() + 1 > rotateBytes_) rotate();
    file_ << line << '\n';
    // Flushed line by line: the log is read after a crash, when a buffer would be lost.
    file_.flush();
    size_ += line.size() + 1;
}

void FileLog::rotate() {
    file_.close();
    std::error_code ec;
    std::filesystem::rename(path_, path_ + ".1", ec);
    // If the old log cannot be moved it is cut off, so the file still stays small.
    file_.open(path_, std::ios::binary | (ec ? std::ios::trunc : std::ios::app));
    size_ = 0;
    if (!file_) {
        toStderr("cindralo: cannot write the log file " + path_ + "; the log goes to stderr");
        verbose_ = true;
    }
}

std::string defaultLogPath() {
    namespace fs = std::filesystem;
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && fs::path(state).is_absolute())
        return (fs::path(state) / "cindralo" / "cindralo.log").string();
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute())
        return (fs::path(home) / ".local" / "state" / "cindralo" / "cindralo.log").string();
    return "";
}

}  // namespace cin
