// SIGTERM, SIGINT and SIGHUP (a closed terminal) end the window game as closing its window does:
// status 0, progress kept, even when whatever started the game left those signals ignored.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace cin {
namespace {

namespace fs = std::filesystem;

// True once the store at `path` holds `key` (the game writes "Sound" on the start screen).
bool storeHas(const std::string& path, const char* key) {
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 1000);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM preferences WHERE key = ?1", -1, &s, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
            found = sqlite3_step(s) == SQLITE_ROW;
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return found;
}

class StopSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(StopSignalTest, EndsTheWindowGameLikeClosingTheWindow) {
    const fs::path dir =
        fs::temp_directory_path() /
        ("cindralo-signal-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()));
    fs::create_directories(dir);
    const std::string prefs = (dir / "prefs.sqlite").string();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // As a launcher or a shell's background job may leave them.
        signal(SIGTERM, SIG_IGN);
        signal(SIGINT, SIG_IGN);
        signal(SIGHUP, SIG_IGN);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("CINDRALO_NETWORK", "off", 1);
        execl(CINDRALO_BINARY, CINDRALO_BINARY, "--prefs", prefs.c_str(), (char*)nullptr);
        _exit(127);
    }
    bool started = false;
    for (int i = 0; i < 600 && !started; ++i) {
        started = storeHas(prefs, "Sound");
        if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(started) << "the game did not reach the start screen";
    kill(pid, GetParam());
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 400 && !ended; ++i) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(ended) << "the game went on after the signal";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, StopSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP), [](const auto& info) {
        return std::string(info.param == SIGTERM ? "Term" : info.param == SIGINT ? "Int" : "Hup");
    });

}  // namespace
}  // namespace cin
