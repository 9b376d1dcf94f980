// The desktop log file: every line kept in order, rotated with one old file, only warnings on
// stderr unless verbose, and placed under the XDG state directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "services/FileLog.h"

namespace cin {
namespace {

namespace fs = std::filesystem;

// Runs FileLog against real files in a temporary folder and compares whole file contents with
// captured stderr, then checks how defaultLogPath picks a place from the environment. The file is
// read in binary so that newlines are compared byte for byte, and one that cannot be opened reads
// as an empty string. The fixture's tests share only the folder path, which is wiped before and
// after each one. The path test stands apart because it changes the process environment and must
// put it back.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FileLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        // The folder is not created here, so the log has to make its own parents.
        dir = fs::temp_directory_path() / ("cindralo-filelog-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FileLogTest, KeepsEveryLineInOrderAndShowsOnlyWarningsOnStderr) {
    const fs::path file = dir / "state" / "cindralo" / "cindralo.log";
    // Capture starts before the log is built and ends after it is destroyed, so output from its
    // constructor or destructor would count too.
    testing::internal::CaptureStderr();
    {
        FileLog log(file.string());
        log.write("the app has been launched1times");
        log.warn("Preferences: kept it aside");
        log.write("< color = cyan > Review C is Runing </ color > ");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Preferences: kept it aside\n");
    EXPECT_EQ(readFile(file),
              "the app has been launched1times\nPreferences: kept it aside\n"
              "< color = cyan > Review C is Runing </ color > \n");
    // A folder made for the log is the player's alone.
    EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

    // The next run appends; verbose shows every line once.
    testing::internal::CaptureStderr();
    {
        FileLog log(file.string(), true);
        log.write("playing");
        log.warn("a warning");
    }
    // A warning already goes to stderr without verbose, so this exact match proves that verbose
    // does not print it twice.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "playing\na warning\n");
    EXPECT_NE(readFile(file).find("Runing </ color > \nplaying\na warning\n"), std::string::npos);
}

TEST_F(FileLogTest, RotatesAtTheLimitKeepingOneOldFile) {
    const fs::path file = dir / "cindralo.log";
    FileLog log(file.string(), false, 100);
    const std::string line(29, 'x');  // 30 bytes with its newline
    for (int i = 0; i < 3; ++i) log.write(line);
    log.write("the fourth line");  // 16 more bytes would pass 100: the file starts afresh
    // The log is still open here, so this also shows that each line reaches the file as it is
    // written.
    EXPECT_EQ(readFile(file.string() + ".1"), line + "\n" + line + "\n" + line + "\n");
    EXPECT_EQ(readFile(file), "the fourth line\n");
    // The file holds 16 bytes. Two lines bring it to 76, and a third would make 106, past 100, so
    // it rotates first. The last two lines then fill the new file to 60.
    for (int i = 0; i < 4; ++i) log.write(line);
    // One old file only: the first three lines are gone, the newest stay.
    EXPECT_EQ(readFile(file.string() + ".1"), "the fourth line\n" + line + "\n" + line + "\n");
    EXPECT_EQ(readFile(file), line + "\n" + line + "\n");
    EXPECT_FALSE(fs::exists(file.string() + ".2"));
}

TEST_F(FileLogTest, AFileThatCannotBeWrittenSendsTheLogToStderr) {
    fs::create_directories(dir);
    // A plain file stands where the folder should be, so opening the log fails even for a user
    // whom permission bits would not stop.
    std::ofstream(dir / "not-a-folder") << "x";
    testing::internal::CaptureStderr();
    {
        FileLog log((dir / "not-a-folder" / "cindralo.log").string());
        EXPECT_FALSE(log.toFile());
        log.write("playing");
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cindralo: cannot write the log file "), std::string::npos) << err;
    // The leading newline checks that the notice ends its own line before the message. An ordinary
    // write shows here without verbose because stderr is now the only output.
    EXPECT_NE(err.find("\nplaying\n"), std::string::npos) << err;
}

// One environment and the path it must give. An empty optional means the variable is unset, which
// differs from set but empty.
struct Place {
    std::optional<std::string> stateHome;
    std::optional<std::string> home;
    std::string path;
};

TEST(FileLogPlace, UnderTheStateDirectoryElseTheHomesLocalState) {
    const char* oldState = std::getenv("XDG_STATE_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because setenv and unsetenv may invalidate what getenv returned.
    // Afterwards the old pointers are only tested for null.
    const std::string savedState = oldState ? oldState : "";
    const std::string savedHome = oldHome ? oldHome : "";
    // With neither variable usable there is no place for a log, and the path is empty.
    const Place places[] = {
        {"/s", "/h", "/s/cindralo/cindralo.log"},
        {"relative", "/h", "/h/.local/state/cindralo/cindralo.log"},  // ignored, as XDG says
        {std::nullopt, "/h", "/h/.local/state/cindralo/cindralo.log"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Place& p : places) {
        if (p.stateHome)
            setenv("XDG_STATE_HOME", p.stateHome->c_str(), 1);
        else
            unsetenv("XDG_STATE_HOME");
        if (p.home)
            setenv("HOME", p.home->c_str(), 1);
        else
            unsetenv("HOME");
        // EXPECT rather than ASSERT: a failed ASSERT would return at once and leave the changed
        // environment to later tests.
        EXPECT_EQ(defaultLogPath(), p.path);
    }
    // A variable that was unset is unset again, not left as an empty string.
    if (oldState)
        setenv("XDG_STATE_HOME", savedState.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
}  // namespace cin
