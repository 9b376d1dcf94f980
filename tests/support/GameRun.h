// Runs the built game as a player's shell would, on a scenario written to a folder of the test's
// own, and keeps what it printed and its exit status.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace cin::test {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

class GameRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test's name holds a '/', which would leave a folder behind.
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = std::filesystem::temp_directory_path() /
               ("cindralo-cli-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Writes the scenario and runs the game on it with `options`; `timeout` ends a run that
    // would hang rather than the test.
    RunResult run(const std::string& scenario, const std::string& options,
                  const std::string& environment = "CINDRALO_NETWORK=off") {
        std::ofstream(path("scenario.txt")) << scenario;
        const std::string cmd = "env " + environment + " timeout 60 '" +
                                std::string(CINDRALO_BINARY) + "' --headless --script '" +
                                path("scenario.txt") + "' " + options + " >'" + path("out.txt") +
                                "' 2>'" + path("err.txt") + "'";
        RunResult r;
        const int status = std::system(cmd.c_str());
        if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
        r.out = readAll(dir_ / "out.txt");
        r.err = readAll(dir_ / "err.txt");
        return r;
    }

    std::filesystem::path dir_;
};

}  // namespace cin::test
