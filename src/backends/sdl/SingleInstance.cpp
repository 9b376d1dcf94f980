// The store's lock (flock, which the system lets go when the holder ends, however it ends) and
// the socket through which a second start asks the first to come forward.
#include "backends/sdl/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

namespace cin {

namespace {

namespace fs = std::filesystem;

// The runtime directory's path for this user, made (for the user alone) when missing.
std::string runtimeDirectory(const std::string& given) {
    if (!given.empty()) return given;
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && fs::path(xdg).is_absolute()) return xdg;
    const fs::path dir = fs::temp_directory_path() / ("cindralo-" + std::to_string(::getuid()));
    std::error_code ec;
    if (fs::create_directory(dir, ec))
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    return dir.string();
}

// One name per store file, short enough for a socket's address.
std::string storeName(const std::string& storePath) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(storePath, ec), ec);
    if (ec) p = storePath;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016zx", std::hash<std::string>{}(p.string()));
    return std::string("cindralo-") + hex;
}

bool addressFor(const std::string& path, sockaddr_un& a) {
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    if (path.size() >= sizeof a.sun_path) return false;
    std::memcpy(a.sun_path, path.c_str(), path.size());
    return true;
}

// Tells the game listening at `path` to come forward; false when nobody answers.
bool callFirst(const std::string& path) {
    sockaddr_un a{};
    if (!addressFor(path, a)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool reached = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                         // A first start that closes at that moment must not end this one
                         // with SIGPIPE.
                         ::send(fd, "raise\n", 6, MSG_NOSIGNAL) == 6;
    ::close(fd);
    return reached;
}

}  // namespace

std::string SingleInstance::socketPath(const std::string& storePath,
                                       const std::string& runtimeDir) {
    return (fs::path(runtimeDirectory(runtimeDir)) / (storeName(storePath) + ".sock")).string();
}

SingleInstance::Claim SingleInstance::claim(const std::string& storePath,
                                            const std::string& runtimeDir) {
    Claim c;
    if (storePath.empty()) return c;
    const std::string sock = socketPath(storePath, runtimeDir);
    const std::string lock = fs::path(sock).replace_extension(".lock").string();
    const int lockFd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Without a runtime directory to lock in, the game runs as before: unguarded.
    if (lockFd < 0) return c;
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd);
        c.otherRunning = true;
        // The first start may be between taking the lock and listening: a moment to answer.
        for (int tries = 0; tries < 20 && !callFirst(sock); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return c;
    }
    // The lock is ours, so a socket still there was left by a start that crashed.
    ::unlink(sock.c_str());
    sockaddr_un a{};
    int fd = -1;
    if (addressFor(sock, a)) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 &&
            (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0)) {
            ::close(fd);
            fd = -1;
        }
    }
    c.held.reset(new SingleInstance(lockFd, fd, fd >= 0 ? sock : ""));
    return c;
}

SingleInstance::SingleInstance(int lockFd, int socketFd, std::string socketPath)
    : lockFd_(lockFd), socketFd_(socketFd), socketPath_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() {
    if (stopPipe_[1] >= 0) {
        const char stop = 's';
        [[maybe_unused]] const auto ignored = ::write(stopPipe_[1], &stop, 1);
    }
    if (listener_.joinable()) listener_.join();
    for (int fd : stopPipe_)
        if (fd >= 0) ::close(fd);
    if (socketFd_ >= 0) {
        ::close(socketFd_);
        ::unlink(socketPath_.c_str());
    }
    ::close(lockFd_);  // lets the lock go
}

void SingleInstance::listen(std::function<void()> onCall) {
    if (socketFd_ < 0 || listener_.joinable()) return;
    if (::pipe2(stopPipe_, O_CLOEXEC) != 0) return;
    listener_ = std::jthread([this, onCall = std::move(onCall)] {
        for (;;) {
            pollfd fds[2] = {{socketFd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (fds[1].revents) return;
            if (!(fds[0].revents & POLLIN)) continue;
            const int caller = ::accept4(socketFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (caller < 0) continue;
            ::close(caller);
            onCall();
        }
    });
}

}  // namespace cin
