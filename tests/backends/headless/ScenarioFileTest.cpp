// What the game does with a --script that is not a regular file: refuses it at once with status
// 2 and says what it is, rather than passing on an empty read or waiting on a FIFO.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace cin {
namespace {

namespace fs = std::filesystem;

class ScenarioFileTest : public ::testing::Test {
  protected:
    ScenarioFileTest()
        : dir_(fs::temp_directory_path() / ("cindralo-script-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    ~ScenarioFileTest() override { fs::remove_all(dir_); }

    struct Run {
        int status = -1;
        std::string err;
    };
    // Runs the game headless on `script`; `timeout` ends a run that would hang.
    Run runWith(const std::string& script) {
        const std::string err = (dir_ / "err.txt").string();
        const std::string cmd = "CINDRALO_NETWORK=off timeout 20 '" + std::string(CINDRALO_BINARY) +
                                "' --headless --script '" + script + "' >/dev/null 2>'" + err + "'";
        const int raw = std::system(cmd.c_str());
        Run r;
        if (WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
        std::ifstream in(err);
        r.err.assign(std::istreambuf_iterator<char>(in), {});
        return r;
    }

    fs::path dir_;
};

TEST_F(ScenarioFileTest, WhatIsNotARegularFileIsRefusedWithStatusTwo) {
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string said;
    };
    const std::vector<Case> cases = {
        {dir_.string(), "it is a directory"},
        {fifo, "it is a FIFO"},
        {"/dev/null", "it is a device"},
        {(dir_ / "missing.txt").string(), "No such file or directory"},
    };
    for (const Case& c : cases) {
        const Run r = runWith(c.path);
        EXPECT_EQ(r.status, 2) << c.path << ": " << r.err;
        EXPECT_NE(r.err.find("cindralo: cannot read scenario file '" + c.path + "'"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
}

TEST_F(ScenarioFileTest, ARegularFileRuns) {
    const std::string script = (dir_ / "ok.txt").string();
    std::ofstream(script) << "load 1\nset-int L8 3\nexpect-int L8 3\n";
    const Run r = runWith(script);
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
}  // namespace cin
