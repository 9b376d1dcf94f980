// One game per store: the first start holds a lock in the user's runtime directory and listens
// on a socket beside it; a second start on the same store tells the first to come forward and
// ends, instead of opening a second window that would write the same progress.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace cin {

class SingleInstance {
  public:
    struct Claim {
        // Set when this start is the game: it keeps the claim as long as it runs.
        std::unique_ptr<SingleInstance> held;
        // Set when another start holds the store (it has been asked to come forward).
        bool otherRunning = false;
    };

    // Claims the store at `storePath` (any path naming one file; empty claims nothing and
    // always gets an empty `held` with `otherRunning` false). `runtimeDir` empty: the user's
    // runtime directory ($XDG_RUNTIME_DIR, else a folder of the user's own under /tmp). A lock
    // left by a start that crashed is free again and its socket is replaced.
    static Claim claim(const std::string& storePath, const std::string& runtimeDir = "");
    // The socket a store's game listens on.
    static std::string socketPath(const std::string& storePath, const std::string& runtimeDir);

    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // From now on every later start calls `onCall` (on a thread of its own).
    void listen(std::function<void()> onCall);

  private:
    SingleInstance(int lockFd, int socketFd, std::string socketPath);

    int lockFd_;
    int socketFd_;
    int stopPipe_[2] = {-1, -1};
    std::string socketPath_;
    std::jthread listener_;
};

}  // namespace cin
