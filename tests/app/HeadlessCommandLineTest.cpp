// The command line of runs without a window: the preference file kept between runs, options a
// mode cannot use refused, and the feed requested through the real web service.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/HttpsTestServer.h"

namespace cin {
namespace {

using test::readAll;
using test::RunResult;
using HeadlessCommandLine = test::GameRunTest;

TEST_F(HeadlessCommandLine, ThePreferenceFileCarriesValuesFromOneRunToTheNext) {
    const std::string prefs = "--prefs '" + path("p.sqlite") + "'";
    const RunResult first = run("set-int L8 7\nset-string LevelType 12x12\n", prefs);
    ASSERT_EQ(first.status, 0) << first.err;
    // The checks go in a script of their own, so the second process can only get the values from
    // the file.
    const std::string check = "expect-int L8 7\nexpect-string LevelType 12x12\n";
    const RunResult second = run(check, prefs);
    EXPECT_EQ(second.status, 0) << second.out << second.err;
    // Without the option the store is in memory and starts empty.
    EXPECT_EQ(run(check, "").status, 1);
}

// "CA" in `options` marks where the test puts the path of a certificate file, which is not known
// until the fixture has made its folder.
struct RefusedCase {
    const char* options;
    const char* message;
};

class RefusedOption : public HeadlessCommandLine,
                      public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOption, IsNamedAndEndsTheRunWithTwo) {
    // The file exists, though empty, so the refusal cannot be blamed on a missing file.
    std::ofstream(path("ca.pem")) << "";
    std::string options = GetParam().options;
    // The search is case-sensitive: it passes over "--ca-file" and finds the "CA" after it.
    const auto at = options.find("CA");
    if (at != std::string::npos) options.replace(at, 2, "'" + path("ca.pem") + "'");
    const RunResult r = run("load 1\n", options);
    // 2 marks a refused command line, as opposed to 1 for a scenario whose expectation failed.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: cindralo"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    WithoutAWindow, RefusedOption,
    ::testing::Values(RefusedCase{"--ca-file CA",
                                  "cindralo: --ca-file without a window needs --feed-endpoint URL"},
                      RefusedCase{
                          "--screenshot x.png --ca-file CA",
                          "cindralo: --ca-file without a window needs --feed-endpoint URL"}));

// A file option naming a FIFO, a directory or a device is refused before anything opens it, in
// a run with or without a window: a FIFO as the certificate file would block the web thread, and
// with it the game's exit.
TEST_F(HeadlessCommandLine, FileOptionsThatAreNotRegularFilesAreRefusedWithTwo) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    std::filesystem::create_directories(path("folder"));
    const std::string feed = "--feed-endpoint https://127.0.0.1:1/APP/global/api.php ";
    struct Case {
        std::string options;
        std::string message;
    };
    const std::vector<Case> cases = {
        {feed + "--ca-file '" + path("fifo") + "'",
         "--ca-file '" + path("fifo") + "': it is a pipe"},
        {feed + "--ca-file '" + path("folder") + "'", "it is a directory"},
        {feed + "--ca-file '" + path("missing.pem") + "'", "No such file or directory"},
        {"--prefs '" + path("fifo") + "'", "--prefs '" + path("fifo") + "': it is a pipe"},
        {"--prefs /dev/null", "--prefs '/dev/null': it is a device"},
    };
    for (const Case& c : cases) {
        const RunResult r = run("load 1\n", c.options);
        EXPECT_EQ(r.status, 2) << c.options << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.options << ": " << r.err;
    }
    // The window is refused the same way, before it opens (no display is needed to see it).
    const std::string window = "env CINDRALO_NETWORK=off SDL_VIDEODRIVER=offscreen timeout 20 '" +
                               std::string(CINDRALO_BINARY) + "' --ca-file '" + path("fifo") +
                               "' 2>'" + path("err.txt") + "'";
    const int status = std::system(window.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_NE(readAll(dir_ / "err.txt").find("it is a pipe"), std::string::npos);
}

// The picture's address is on the local machine, so showing the reply asks no outside host for
// anything.
constexpr const char* kFeed =
    R"({"message":"Data fetched successfully","data":[{"name":"Stacker","package_name":)"
    R"("com.example.stacker","file":"https://127.0.0.1:1/stacker.png","ios_app":"1"}]})";

TEST_F(HeadlessCommandLine, TheFeedIsAskedForAndTheScreenStaysWhileTheReplyIsShown) {
    test::HttpsTestServer server;
    // The route is registered before start(), so the game cannot reach the server ahead of it.
    server.Post("/APP/global/api.php", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kFeed, "application/json");
    });
    server.start();
    const RunResult r = run("load 0\nwait-until-screen 1 4\n",
                            "--feed-endpoint '" + server.url("/APP/global/api.php") +
                                "' --ca-file '" + server.caFile() + "'",
                            "CINDRALO_NETWORK=on");
    // A usable reply keeps the more-games screen, so the start screen never comes.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find("scenario.txt:2: screen 1 did not come within 4 s (screen 0 is shown)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.err.find(std::string("Received: ") + kFeed), std::string::npos) << r.err;
    // Asserted because front() on an empty list is undefined.
    ASSERT_TRUE(server.lastRequest());
    EXPECT_EQ(server.requests().front().body, "platform=android&type=game");
}

TEST_F(HeadlessCommandLine, AFeedThatCannotBeReachedGivesWayToTheStartScreen) {
    // Here the wait must succeed: reaching screen 1 lets the script go on to print it, and that is
    // the whole output.
    const RunResult r =
        run("load 0\nwait-until-screen 1 20\nprint screen\n",
            "--feed-endpoint https://127.0.0.1:" + std::to_string(test::refusingPort()) +
                "/APP/global/api.php",
            "CINDRALO_NETWORK=on");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "1\n");
    EXPECT_NE(r.err.find("Error While Sending: "), std::string::npos) << r.err;
}

}  // namespace
}  // namespace cin
