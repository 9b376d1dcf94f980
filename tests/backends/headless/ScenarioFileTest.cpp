// What the game does with a --script that is not a plain file: a pipe, a FIFO or standard input
// runs as a file does; a directory or a device is refused at once with status 2 and named.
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

// Runs, and fails on its second line, so that a run shows its lines were read and run in order.
constexpr const char* kScenario = "set-int L8 3\nexpect-int L8 4\n";
constexpr const char* kRanToTheFailure = ":2: expected L8 = '4', found '3'";

class ScenarioFileTest : public ::testing::Test {
  protected:
    ScenarioFileTest()
        : dir_(fs::temp_directory_path() / ("cindralo-script-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        std::ofstream(path("scenario.txt")) << kScenario;
    }
    ~ScenarioFileTest() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    struct Run {
        int status = -1;
        std::string out;
        std::string err;
    };
    // Runs `shell` under bash with GAME naming the game; `timeout` ends a run that would hang.
    Run runShell(const std::string& shell) {
        const std::string cmd = "CINDRALO_NETWORK=off GAME='" + std::string(CINDRALO_BINARY) +
                                "' timeout 20 bash -c '" + shell + "' >'" + path("out.txt") +
                                "' 2>'" + path("err.txt") + "'";
        const int raw = std::system(cmd.c_str());
        Run r;
        if (WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
        r.out = readAll(path("out.txt"));
        r.err = readAll(path("err.txt"));
        return r;
    }
    Run runWith(const std::string& script) {
        return runShell("\"$GAME\" --headless --script \"" + script + "\"");
    }

    static std::string readAll(const std::string& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

TEST_F(ScenarioFileTest, ADirectoryADeviceOrAMissingFileIsRefusedWithStatusTwo) {
    struct Case {
        std::string path;
        std::string said;
    };
    const std::vector<Case> cases = {
        {dir_.string(), "it is a directory"},
        {"/dev/null", "it is a device"},
        {"/dev/zero", "it is a device"},
        {path("missing.txt"), "No such file or directory"},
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

TEST_F(ScenarioFileTest, StandardInputThatIsADirectoryOrADeviceIsRefusedWithStatusTwo) {
    for (const std::string& from : {dir_.string(), std::string("/dev/null")}) {
        const Run r = runShell("\"$GAME\" --headless --script - < \"" + from + "\"");
        EXPECT_EQ(r.status, 2) << from << ": " << r.err;
        EXPECT_NE(r.err.find("cindralo: cannot read the scenario on standard input: it is a"),
                  std::string::npos)
            << r.err;
    }
}

TEST_F(ScenarioFileTest, AFilePipeFifoOrStandardInputRunsItsLines) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    const std::string file = "\"" + path("scenario.txt") + "\"";
    const std::string fifo = "\"" + path("fifo") + "\"";
    struct Case {
        const char* what;
        std::string shell;
        std::string source;  // how the failing line is named
    };
    const std::vector<Case> cases = {
        {"a file", "\"$GAME\" --headless --script " + file, path("scenario.txt")},
        {"standard input from a file", "\"$GAME\" --headless --script - < " + file, "-"},
        {"standard input from a pipe", "cat " + file + " | \"$GAME\" --headless --script -", "-"},
        {"a pipe given by name", "\"$GAME\" --headless --script <(cat " + file + ")", "/dev/fd/"},
        // Whichever comes first, the reader waits for the writer or the writer for the reader.
        {"a FIFO", "cat " + file + " > " + fifo + " & \"$GAME\" --headless --script " + fifo,
         path("fifo")},
    };
    for (const Case& c : cases) {
        const Run r = runShell(c.shell);
        EXPECT_EQ(r.status, 1) << c.what << ": " << r.err;
        EXPECT_NE(r.out.find(c.source), std::string::npos) << c.what << ": " << r.out;
        EXPECT_NE(r.out.find(kRanToTheFailure), std::string::npos) << c.what << ": " << r.out;
    }
}

TEST_F(ScenarioFileTest, AHugeLineFromAPipeIsQuotedInTwoHundredBytes) {
    const Run r = runShell(
        "{ echo \"load 1\"; head -c 3000000 /dev/zero | tr \"\\0\" x; echo; } | "
        "\"$GAME\" --headless --script -");
    EXPECT_EQ(r.status, 2) << r.err.substr(0, 300);
    EXPECT_LT(r.err.size(), 300u) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find("-:2: unknown command 'xxx"), std::string::npos) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find("... (3000000 bytes)'"), std::string::npos) << r.err.substr(0, 300);
}

// A scenario one byte over the bound, as a file (refused by its size) and from a pipe (refused
// once the bound has come), and one exactly at it, which runs.
TEST_F(ScenarioFileTest, AScenarioOverSixteenMebibytesIsRefusedWithStatusTwo) {
    const std::string limit = std::to_string(16 * 1024 * 1024);
    // Blank lines fill it: a scenario of that size would run, and quickly.
    const std::string big = "\"" + path("big.txt") + "\"";
    const std::string fill = "{ printf \"set-int L8 3\\nexpect-int L8 4\\n\"; head -c ";
    const std::string nl = " /dev/zero | tr \"\\0\" \"\\n\"; }";
    struct Case {
        const char* what;
        std::string shell;
        int status;
    };
    const int header = 29;  // the two lines before the fill
    const std::vector<Case> cases = {
        {"a file over the bound",
         fill + std::to_string(16 * 1024 * 1024 + 1 - header) + nl + " > " + big +
             "; \"$GAME\" --headless --script " + big,
         2},
        {"a pipe over the bound",
         fill + std::to_string(16 * 1024 * 1024 + 1 - header) + nl +
             " | \"$GAME\" --headless --script -",
         2},
        {"a file at the bound",
         fill + std::to_string(16 * 1024 * 1024 - header) + nl + " > " + big +
             "; \"$GAME\" --headless --script " + big,
         1},
    };
    for (const Case& c : cases) {
        const Run r = runShell(c.shell);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
        if (c.status == 2) {
            EXPECT_NE(r.err.find("it is larger than " + limit + " bytes"), std::string::npos)
                << c.what << ": " << r.err;
        } else {
            EXPECT_NE(r.out.find(kRanToTheFailure), std::string::npos) << c.what << ": " << r.out;
        }
    }
}

}  // namespace
}  // namespace cin
