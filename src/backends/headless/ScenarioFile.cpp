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
        // A FIFO is opened waiting for its writer, as any reader of it does: a reader that did
        // not wait could see a writer come and go before it started reading and then wait for
        // another. Anything else is opened without waiting (a device such as a serial line
        // could wait for ever); what it turns out to be is checked once it is open.
        struct stat named {};
        const bool fifo = ::stat(path.c_str(), &named) == 0 && S_ISFIFO(named.st_mode);
        in.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (fifo ? 0 : O_NONBLOCK));
    }
    if (in.fd < 0) return failed(std::string(" (") + std::strerror(errno) + ")");
    struct stat st {};
    if (fstat(in.fd, &st) != 0) return failed(std::string(" (") + std::strerror(errno) + ")");
    if (const char* kind = refusal(st.st_mode)) return failed(std::string(": it is ") + kind);
    const std::string tooLarge = ": it is larger than " + std::to_string(kMaxScenarioBytes) +
                                 " bytes, the most a scenario may hold";
    if (S_ISREG(st.st_mode) && uintmax_t(st.st_size) > kMaxScenarioBytes) return failed(tooLarge);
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
