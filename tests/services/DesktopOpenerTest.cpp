// Checks the desktop opener: only web and mail addresses go out, each as one untouched argument
// to the opener program with no shell in between, and the opener is reaped.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/DesktopOpener.h"

namespace cin {
namespace {

namespace fs = std::filesystem;

// One run of the recording opener: its pid and the arguments it was given.
struct Call {
    std::string pid;
    std::vector<std::string> args;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Polls `ready` for up to ten seconds.
template <typename F>
bool eventually(F ready) {
    for (int i = 0; i < 1000; ++i) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ready();
}

class DesktopOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "cindralo-opener-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        marker_ = dir_ + "/marker";
        // Writes its pid, its argument count and each argument NUL-terminated, then renames
        // the record into place so a reader never sees half of it.
        script_ = dir_ + "/record-opener";
        std::ofstream(script_) << "#!/bin/sh\n"
                               << "out='" << dir_ << "/call.'$$\n"
                               << "{ printf '%s\\n' \"$$\" \"$#\"; for a in \"$@\"; do "
                                  "printf '%s\\0' \"$a\"; done; } > \"$out.tmp\" && "
                                  "mv \"$out.tmp\" \"$out\"\n";
        ASSERT_EQ(chmod(script_.c_str(), 0755), 0);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<Call> calls() const {
        std::vector<Call> out;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("call.", 0) != 0 || name.ends_with(".tmp")) continue;
            const std::string text = readFile(entry.path());
            Call call;
            const size_t pidEnd = text.find('\n');
            const size_t countEnd = text.find('\n', pidEnd + 1);
            call.pid = text.substr(0, pidEnd);
            const int count = std::stoi(text.substr(pidEnd + 1, countEnd - pidEnd - 1));
            size_t at = countEnd + 1;
            for (int i = 0; i < count; ++i) {
                const size_t end = text.find('\0', at);
                call.args.push_back(text.substr(at, end - at));
                at = end + 1;
            }
            out.push_back(call);
            fs::remove(entry.path());
        }
        return out;
    }

    // Waits for the opener's next run and returns it; fails the test if none comes.
    std::optional<Call> nextCall() {
        std::vector<Call> got;
        if (!eventually([&] { return !(got = calls()).empty(); })) {
            ADD_FAILURE() << "the opener never ran";
            return std::nullopt;
        }
        EXPECT_EQ(got.size(), 1u);
        return got.front();
    }

    bool logged(const std::string& needle) const {
        for (const auto& line : log_.lines()) {
            if (line.find(needle) != std::string::npos) return true;
        }
        return false;
    }

    std::string dir_;
    std::string marker_;
    std::string script_;
    CapturingLog log_{false};
};

TEST_F(DesktopOpenerTest, AcceptedAddressesArriveAsOneUntouchedArgument) {
    DesktopOpener opener(log_, {}, script_);
    const std::string accepted[] = {
        "https://store.example.com/apps/details?id=games.cindralo&hl=en#top",
        "HTTP://EXAMPLE.COM/",
        "HtTpS://example.com",
        "mailto:player@example.com?subject=Cindralo%20feedback",
        "https://x.test/$(touch${IFS}" + marker_ + ")",
        "https://x.test/`touch${IFS}" + marker_ + "`",
        "https://x.test/;touch${IFS}" + marker_,
        "https://x.test/&&touch${IFS}" + marker_ + "||true",
        "https://x.test/a'b\"c\\d",
        "https://x.test/|<>*?~!%00",
        "https://x.test/--help",
    };
    for (const auto& url : accepted) {
        opener.openUrl(url);
        const auto call = nextCall();
        ASSERT_TRUE(call.has_value()) << url;
        ASSERT_EQ(call->args.size(), 1u) << url;
        EXPECT_EQ(call->args[0], url);
    }
    EXPECT_FALSE(fs::exists(marker_)) << "part of an address was run as a command";
    EXPECT_TRUE(log_.lines().empty()) << testing::PrintToString(log_.lines());
}

TEST_F(DesktopOpenerTest, TheOpenerRunsWithNoSignalBlocked) {
    // The window game blocks SIGTERM and SIGINT in all its threads; a browser started with them
    // blocked could not be stopped.
    sigset_t stops, before;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &stops, &before), 0);
    const std::string masks = dir_ + "/masks";
    const std::string opener = dir_ + "/mask-opener";
    // Perl, not sh: the shell clears its signal mask when it starts.
    std::ofstream(opener) << "#!/usr/bin/perl\nopen(my $s, '<', '/proc/self/status');\n"
                          << "open(my $o, '>', '" << masks << ".tmp');\n"
                          << "print $o grep(/^SigBlk/, <$s>);\nclose($o);\n"
                          << "rename('" << masks << ".tmp', '" << masks << "');\n";
    ASSERT_EQ(chmod(opener.c_str(), 0755), 0);
    {
        DesktopOpener desktop(log_, {}, opener);
        desktop.openUrl("https://x.test/");
        EXPECT_TRUE(eventually([&] { return fs::exists(masks); }));
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    EXPECT_EQ(readFile(masks), "SigBlk:\t0000000000000000\n");
}

TEST_F(DesktopOpenerTest, RefusedAddressesNeverReachTheOpener) {
    struct Case {
        std::string url;
        const char* reason;
    };
    const Case refused[] = {
        {"", "empty"},
        {"-https://x.test", "starts with '-'"},
        {"--version", "starts with '-'"},
        {"file:///etc/passwd", "\"file\" is not one of"},
        {"FILE:/etc/passwd", "\"file\" is not one of"},
        {"javascript:alert(1)", "\"javascript\" is not one of"},
        {"ftp://x.test/", "\"ftp\" is not one of"},
        {"x.test/page", "no scheme"},
        {"1http://x.test", "no scheme"},
        {":https://x.test", "no scheme"},
        {"https://x.test/a b", "whitespace"},
        {" https://x.test", "whitespace"},
        {"https://x.test/\nhttps://y.test", "control character"},
        {"https://x.test/\ta", "control character"},
        {"https://x.test/\r", "control character"},
        {"https://x.test/\x7f", "control character"},
        {std::string("https://x.test/\0a", 17), "control character"},
        {"https://x.test/\xc2\xa0", "non-ASCII"},
        {"https:", "no host"},
        {"https:///etc/passwd", "no host"},
        {"http:x.test", "no host"},
        {"mailto:", "no recipient"},
    };
    DesktopOpener opener(log_, {}, script_);
    const std::string sentinel = "https://sentinel.test/";
    for (const auto& c : refused) {
        log_.clear();
        opener.openUrl(c.url);
        ASSERT_EQ(log_.lines().size(), 1u) << testing::PrintToString(c.url);
        EXPECT_TRUE(logged("Refused to open")) << log_.lines()[0];
        EXPECT_TRUE(logged(c.reason)) << log_.lines()[0];
        EXPECT_EQ(log_.lines()[0].find_first_of("\n\r"), std::string::npos) << "one line only";
        // Whatever the opener receives next must be the sentinel alone.
        opener.openUrl(sentinel);
        const auto call = nextCall();
        ASSERT_TRUE(call.has_value());
        EXPECT_EQ(call->args, std::vector<std::string>{sentinel}) << testing::PrintToString(c.url);
    }
}

TEST_F(DesktopOpenerTest, OpeningDoesNotWaitForTheOpenerWhichIsReaped) {
    // This opener records its call only once the test, after openUrl returned, says go; an
    // openUrl that waited for it would return only after it had given up.
    const std::string go = dir_ + "/go";
    const std::string waiting = dir_ + "/waiting-opener";
    std::ofstream(waiting) << "#!/bin/sh\n"
                           << "i=0; while [ ! -e '" << go << "' ] && [ $i -lt 1000 ]; do "
                           << "sleep 0.01; i=$((i+1)); done\n"
                           << "[ -e '" << go << "' ] && exec '" << script_ << "' \"$@\"\n";
    ASSERT_EQ(chmod(waiting.c_str(), 0755), 0);
    DesktopOpener opener(log_, {}, waiting);
    opener.openUrl("https://x.test/");
    std::ofstream(go) << "go";
    const auto call = nextCall();
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->args, std::vector<std::string>{"https://x.test/"});
    // A finished child that nobody waited for stays in /proc as a zombie.
    const fs::path proc = "/proc/" + call->pid;
    EXPECT_TRUE(eventually([&] { return !fs::exists(proc); })) << readFile(proc / "stat");
}

TEST_F(DesktopOpenerTest, AnOpenerThatCannotStartIsLogged) {
    DesktopOpener opener(log_, {}, dir_ + "/no-such-opener");
    opener.openUrl("https://x.test/");
    EXPECT_TRUE(logged("Could not start " + dir_ + "/no-such-opener"))
        << testing::PrintToString(log_.lines());
}

TEST_F(DesktopOpenerTest, QuitHandsTheStatusOn) {
    std::vector<int> seen;
    DesktopOpener opener(
        log_, [&](int status) { seen.push_back(status); }, script_);
    opener.quit(0);
    opener.quit(3);
    EXPECT_EQ(seen, (std::vector<int>{0, 3}));
}

}  // namespace
}  // namespace cin
