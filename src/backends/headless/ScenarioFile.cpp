// Checks the kind of file before reading a byte of it, and opens nothing that could block first.
#include "backends/headless/ScenarioFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace cin {
namespace {

constexpr const char* kStandardInput = "-";

// Why a file of this kind cannot be a scenario, or nothing when it can.
const char* refusal(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return nullptr;
}

// Closes the descriptor it holds, unless it is standard input, which the game does not own.
struct ReadEnd {
    int fd = -1;
    bool owned = true;
    ~ReadEnd() {
        if (owned && fd >= 0) ::close(fd);
    }
};

}  // namespace

bool readScenarioFile(const std::string& path, std::string& text, std::string& error) {
    const bool fromStandardInput = path == kStandardInput;
    const std::string name = fromStandardInput ? std::string("the scenario on standard input")
                                               : "scenario file '" + path + "'";
    auto failed = [&](const std::string& why) {
        error = "cannot read " + name + why;
        return false;
    };
    ReadEnd in;
    if (fromStandardInput) {
        in.fd = STDIN_FILENO;
        in.owned = false;
    } else {
        // O_NONBLOCK: opening a device such as a serial line could otherwise wait; a FIFO is
        // opened again below, waiting for its writer as any reader of it does.
        in.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (in.fd < 0) return failed(std::string(" (") + std::strerror(errno) + ")");
    struct stat st {};
    if (fstat(in.fd, &st) != 0) return failed(std::string(" (") + std::strerror(errno) + ")");
    if (const char* kind = refusal(st.st_mode)) return failed(std::string(": it is ") + kind);
    const std::string tooLarge = ": it is larger than " + std::to_string(kMaxScenarioBytes) +
                                 " bytes, the most a scenario may hold";
    if (S_ISREG(st.st_mode) && uintmax_t(st.st_size) > kMaxScenarioBytes) return failed(tooLarge);
    if (!fromStandardInput && S_ISFIFO(st.st_mode)) {
        // Read before its writer has come, a FIFO opened without waiting would end at once; so
        // it is opened again, waiting for the writer, while the first reader keeps a writer
        // that is already there from losing its reader.
        ReadEnd waiting;
        waiting.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (waiting.fd < 0) return failed(std::string(" (") + std::strerror(errno) + ")");
        if (fstat(waiting.fd, &st) != 0 || !S_ISFIFO(st.st_mode))
            return failed(": it changed while it was opened");
        std::swap(in.fd, waiting.fd);
    }
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n > 0) {
            if (text.size() + size_t(n) > kMaxScenarioBytes) {
                text.clear();
                return failed(tooLarge);
            }
            text.append(buffer, size_t(n));
        } else if (n == 0) {
            break;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // Standard input may be shared with others and set not to wait: wait here instead
            // of changing it for them.
            pollfd ready{in.fd, POLLIN, 0};
            ::poll(&ready, 1, -1);
        } else if (errno != EINTR) {
            return failed(std::string(" (") + std::strerror(errno) + ")");
        }
    }
    return true;
}

}  // namespace cin
