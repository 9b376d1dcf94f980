// Checking addresses and starting the desktop opener with posix_spawnp, reaped off the main thread.
#include "services/DesktopOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/log_excerpt.h"

extern char** environ;

namespace cin {
namespace {

bool isAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Why `url` may not be opened, or "" when it may.
std::string refusal(const std::string& url) {
    if (url.empty()) return "it is empty";
    // The opener would take it for an option.
    if (url[0] == '-') return "it starts with '-'";
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return "it contains a control character";
        if (byte == ' ') return "it contains whitespace";
        if (byte >= 0x80) return "it contains non-ASCII bytes (they must be percent-encoded)";
    }
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !isAsciiAlpha(url[0])) {
        return "it has no scheme";
    }
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        if (!isAsciiAlpha(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.') {
            return "it has no scheme";
        }
        scheme += asciiLower(c);
    }
    const std::string rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (rest.size() < 3 || rest.compare(0, 2, "//") != 0 || rest[2] == '/' || rest[2] == '?' ||
            rest[2] == '#') {
            return "it names no host";
        }
        return "";
    }
    if (scheme == "mailto") return rest.empty() ? "it names no recipient" : "";
    return "the scheme \"" + scheme + "\" is not one of http, https and mailto";
}

// Starts `program` with the single argument `arg`; returns the child, or the errno on failure.
int spawn(const std::string& program, const std::string& arg, pid_t& child) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    // The opener gets no input and none of the game's files; and it runs in its own session, so
    // the browser it starts lives on when the game's terminal goes away.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // The window game blocks its stop signals in every thread; the opener gets them back.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
    std::string arg0 = program;
    std::string arg1 = arg;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    const int err = posix_spawnp(&child, program.c_str(), &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return err;
}

}  // namespace

DesktopOpener::DesktopOpener(LogSink& log, std::function<void(int)> onQuit, std::string opener,
                             FailureHandler onFailure)
    : log_(log),
      onQuit_(std::move(onQuit)),
      opener_(std::move(opener)),
      onFailure_(std::move(onFailure)) {}

void DesktopOpener::openUrl(const std::string& url) {
    const std::string why = refusal(url);
    if (!why.empty()) {
        log_.write("Refused to open the address \"" + log::excerpt(url) + "\": " + why);
        if (onFailure_) onFailure_(url, "");
        return;
    }
    pid_t child = 0;
    if (const int err = spawn(opener_, url, child); err != 0) {
        log_.write("Could not start " + opener_ + " to open \"" + log::excerpt(url) +
                   "\": " + std::error_code(err, std::generic_category()).message());
        if (onFailure_) onFailure_(url, "");
        return;
    }
    // The frame goes on at once; a waiter of its own collects the opener's exit status, so no
    // zombie is left behind. It touches nothing but the child's pid.
    try {
        std::thread([child, url, opener = opener_, onFailure = onFailure_] {
            int status = 0;
            while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
            }
            // xdg-open ends with 3 when no program takes the address and 4 when it failed.
            if ((WIFEXITED(status) && WEXITSTATUS(status) == 0) || !onFailure) return;
            const std::string how =
                WIFEXITED(status) ? "ended with status " + std::to_string(WEXITSTATUS(status))
                                  : "was killed by signal " + std::to_string(WTERMSIG(status));
            onFailure(url, opener + " " + how + " for \"" + log::excerpt(url) + "\"");
        }).detach();
    } catch (const std::system_error& e) {
        log_.write("Started " + opener_ + " for \"" + log::excerpt(url) +
                   "\" but cannot wait for it (" + e.what() + "); it stays a zombie until exit");
    }
}

void DesktopOpener::quit(int status) {
    if (onQuit_) onQuit_(status);
}

}  // namespace cin
