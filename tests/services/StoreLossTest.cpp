// Progress that cannot be kept is never lost in silence: a disk that fills during play (a file
// size limit in a child process), a folder that cannot be written, a -shm that is a FIFO and a
// table whose name differs in letter case; changes wait and are stored once there is room.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backends/headless/HeadlessApp.h"
#include "platform/ui.h"
#include "services/SqlitePreferenceStore.h"
#include "services/StoreNotice.h"
#include "support/StoreFiles.h"

namespace cin {
namespace {

namespace fs = std::filesystem;
using test::execSql;
using test::readFile;
using test::waitChild;
using test::writeFile;

// Every write to a file fails from now on, as on a full disk (EFBIG instead of a signal).
void fillTheDisk() {
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0. The hard limit stays unlimited, so makeRoom() can raise the
    // soft one again without privileges. The limit holds for the whole process, which is why the
    // tests call this inside a child.
    const rlimit none{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
}
void makeRoom() {
    const rlimit any{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &any);
}

int count(const std::vector<std::string>& lines, const std::string& needle) {
    int n = 0;
    // The comparison adds 0 or 1, so this counts lines that contain the text, not occurrences.
    for (const auto& line : lines) n += line.find(needle) != std::string::npos;
    return n;
}

// Runs `body` in a child and returns what it wrote to `out`, or "exit N" when it failed.
std::string inChild(const std::function<std::string()>& body) {
    int report[2];
    if (pipe(report) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        const std::string out = body();
        if (write(report[1], out.data(), out.size()) != ssize_t(out.size())) _exit(4);
        _exit(0);
    }
    close(report[1]);
    // The child is reaped before the pipe is read, so the report must fit in the pipe's buffer;
    // one longer than the 4096 bytes read below would be cut.
    const int status = waitChild(pid);
    std::string got(4096, '\0');
    const ssize_t n = read(report[0], got.data(), got.size());
    close(report[0]);
    got.resize(n > 0 ? size_t(n) : 0);
    // This is the raw wait status, not the exit code: _exit(4) shows up as "exit 1024".
    if (status != 0) return "exit " + std::to_string(status) + " " + got;
    return got;
}

// A store holding "L8" = 1.
void storeOne(const std::string& path) {
    CapturingLog log(false);
    SqlitePreferenceStore::open(path, log)->setInt("L8", 1);
}

using StoreLossTest = test::StoreDirectoryTest;

// The child fills the disk, makes changes, makes room and reopens. The 102 waiting changes are the
// 100 boards plus "L8" and "LevelType" from the batch, while a single warning and a single call of
// the listener cover all the failures.
TEST_F(StoreLossTest, ADiskThatFillsDuringPlayIsSaidOnceAndEveryChangeIsStoredWhenThereIsRoom) {
    const std::string got = inChild([&] {
        CapturingLog log(false);
        auto store = SqlitePreferenceStore::open(path_, log);
        store->setInt("L8", 1);
        std::vector<std::string> told;
        store->onLoss([&](const std::string& reason) { told.push_back(reason); });
        fillTheDisk();
        for (int i = 0; i < 100; ++i) store->setInt("board" + std::to_string(i), i);
        store->beginBatch();
        store->setInt("L8", 2);
        store->setString("LevelType", "10x10");
        store->commitBatch();
        store->save();
        const size_t waiting = store->unkeptChanges();
        // The file cannot hold these values yet, so they must come from memory.
        const bool readable = store->getInt("board99", -1) == 99 && store->getInt("L8", 0) == 2;
        makeRoom();
        store->setInt("Sound", 1);  // the next change takes every waiting one with it
        const size_t after = store->unkeptChanges();
        // Closed before reopening, so the second store sees what reached the file.
        store.reset();
        CapturingLog quiet(false);
        auto again = SqlitePreferenceStore::open(path_, quiet);
        int kept = 0;
        for (int i = 0; i < 100; ++i) kept += again->getInt("board" + std::to_string(i), -1) == i;
        return "told=" + std::to_string(told.size()) + " reason=" +
               std::to_string(!told.empty() &&
                              told[0].find("cannot be saved") != std::string::npos) +
               " warnings=" + std::to_string(count(log.lines(), "could not store")) +
               " waiting=" + std::to_string(waiting) + " readable=" + std::to_string(readable) +
               " after=" + std::to_string(after) + " kept=" + std::to_string(kept) +
               " L8=" + std::to_string(again->getInt("L8", 0)) +
               " type=" + again->getString("LevelType") +
               " sound=" + std::to_string(again->getInt("Sound", 0));
    });
    EXPECT_EQ(got,
              "told=1 reason=1 warnings=1 waiting=102 readable=1 after=0 kept=100 L8=2 "
              "type=10x10 sound=1");
}

TEST_F(StoreLossTest, TheNoticeReachesTheWindowThroughTheLoop) {
    // Creates the database while writing still works, so that the later failures happen during
    // play and not at opening.
    storeOne(path_);
    const std::string got = inChild([&] {
        CapturingLog log(false);
        HeadlessOptions o;
        o.prefs = SqlitePreferenceStore::open(path_, log);
        HeadlessApp app(std::move(o));
        // The notice must not appear inside the failing setInt: atOnce=0 checks this, and the next
        // step() puts it into the world. Two failed writes still give one notice.
        StoreNotice::showLosses(app.world());
        app.load(2);
        app.step();
        fillTheDisk();
        app.prefs().setInt("L8", 5);
        app.prefs().setInt("L10", 5);
        const bool shownAtOnce = app.find(StoreNotice::kName) != nullptr;
        app.step();
        const Object* text = app.find("StoreNoticeText");
        const Text* t = text ? text->get<Text>() : nullptr;
        int notices = 0;
        for (const Object* o : app.world().liveObjects())
            notices += o->name() == StoreNotice::kName;
        return "atOnce=" + std::to_string(shownAtOnce) + " notices=" + std::to_string(notices) +
               " text=" + (t ? t->text.substr(0, 36) : std::string("none"));
    });
    EXPECT_EQ(got, "atOnce=0 notices=1 text=Progress cannot be saved right now (");
}

// The game without a window: a change it could not store ends the run with status 3.
TEST_F(StoreLossTest, AHeadlessRunThatLostAWriteEndsWithThree) {
    storeOne(path_);
    const std::string script = dir_ + "/run.txt";
    writeFile(script, "set-int L8 4\nset-int L10 2\n");
    // What the game writes on stderr, then its status: read through a pipe, which a file size
    // limit does not stop.
    auto run = [&](const std::string& limit) {
        // The ignored signal and the limit are inherited by the program, so its writes fail
        // instead of killing it. "2>&1" comes before ">/dev/null" on purpose: stderr goes to the
        // pipe and only stdout is dropped. The final echo adds the status that timeout passes on.
        const std::string cmd = "trap '' XFSZ; " + limit + " CINDRALO_NETWORK=off timeout 60 '" +
                                std::string(CINDRALO_BINARY) + "' --headless --prefs '" + path_ +
                                "' --script '" + script + "' 2>&1 >/dev/null; echo status=$?";
        FILE* out = popen(cmd.c_str(), "r");
        std::string text;
        char buffer[512];
        while (out && fgets(buffer, sizeof buffer, out)) text += buffer;
        if (out) pclose(out);
        return text;
    };
    const std::string full = run("ulimit -f 0;");
    // The script changes two keys, hence the 2. The match runs across the line break, so this
    // message must be the last thing on stderr.
    EXPECT_NE(full.find("2 changed values could not be stored\nstatus=3"), std::string::npos)
        << full;
    // The same script without the limit must end with 0, which ties status 3 to the failed writes.
    EXPECT_NE(run("").find("status=0"), std::string::npos);
}

// Root may write anything, so the child becomes another user for whom the folder is read-only.
std::string asAnotherUser(const std::string& dir, const std::function<std::string()>& body) {
    return inChild([&] {
        if (geteuid() == 0) {
            chmod(dir.c_str(), 0755);
            // The group is changed first, since after giving up root the process may no longer
            // change it.
            if (setgid(65534) != 0 || setuid(65534) != 0) return std::string("no user");
        } else {
            // Without root the child stays the folder's owner, so the write permission is taken
            // from the owner as well.
            chmod(dir.c_str(), 0555);
        }
        return body();
    });
}

TEST_F(StoreLossTest, InAFolderThatCannotBeWrittenSavedProgressIsShownAndThePlayerTold) {
    struct Case {
        const char* what;
        mode_t fileMode;
        bool fifoIndex;
    };
    const std::vector<Case> cases = {
        {"file read-only", 0644, false},
        {"file writable, folder not", 0666, false},
        {"a FIFO as its -shm", 0666, true},
    };
    for (const Case& c : cases) {
        // The side files go too, so that no case starts with what the one before left.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);
        {
            CapturingLog log(false);
            SqlitePreferenceStore::open(path_, log)->setInt("L8", 17);
        }
        chmod(path_.c_str(), c.fileMode);
        if (c.fifoIndex) {
            ASSERT_EQ(mkfifo((path_ + "-shm").c_str(), 0666), 0);
        }
        const std::string got = asAnotherUser(dir_, [&] {
            CapturingLog log(false);
            // This form of open() returns the store together with a notice for the player, which
            // is empty when changes can be kept.
            auto opened = SqlitePreferenceStore::open(path_, log, {});
            const bool told = opened.notice.find("cannot be saved") != std::string::npos;
            opened.store->setInt("L10", 3);
            return "L8=" + std::to_string(opened.store->getInt("L8", 0)) +
                   " told=" + std::to_string(told) +
                   " lost=" + std::to_string(opened.store->unkeptChanges());
        });
        // The old value 17 is still readable, the player is told, and the one change to "L10"
        // counts as unkept.
        EXPECT_EQ(got, "L8=17 told=1 lost=1") << c.what;
    }
}

TEST_F(StoreLossTest, AFifoAsTheIndexIsKeptAsideAndTheStoreWorks) {
    {
        CapturingLog log(false);
        SqlitePreferenceStore::open(path_, log)->setInt("L8", 17);
    }
    ASSERT_EQ(mkfifo((path_ + "-shm").c_str(), 0600), 0);
    CapturingLog log(false);
    auto opened = SqlitePreferenceStore::open(path_, log, {.refuseForeign = true});
    ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(opened.store.get()), nullptr);
    EXPECT_TRUE(opened.notice.empty());
    // Only the -shm was unusable. The value comes from the database, which stays in place.
    EXPECT_EQ(opened.store->getInt("L8", 0), 17);
    opened.store->setInt("L8", 18);
    EXPECT_EQ(opened.store->unkeptChanges(), 0u);
    EXPECT_EQ(count(log.lines(), "-shm is not a regular file; kept it as"), 1)
        << testing::PrintToString(log.lines());
}

// SQLite compares table names without regard to letter case, so creating "preferences" beside
// "Preferences" would fail. A table with the right columns is used as it is; from the others no
// value is taken and "L8" reads as the default 1.
TEST_F(StoreLossTest, ATableNamedInAnotherLetterCaseNeverMeansAStoreThatCannotBeWritten) {
    const std::string columns =
        "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value "
        "TEXT) WITHOUT ROWID;";
    struct Case {
        const char* what;
        std::string sql;
        int32_t l8;  // what the store reads back
    };
    const std::vector<Case> cases = {
        {"the game's columns",
         "PRAGMA application_id = 1129202770; CREATE TABLE PREFERENCES " + columns +
             "INSERT INTO PREFERENCES VALUES ('L8', 0, 6, NULL);",
         6},
        {"other columns, the game's mark",
         "PRAGMA application_id = 1129202770; CREATE TABLE Preferences (a, b);", 1},
        {"other columns, no mark", "CREATE TABLE Preferences (a, b);", 1},
    };
    for (const Case& c : cases) {
        // Clears the whole folder, including copies a previous case had kept aside.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        execSql(path_, c.sql);
        for (int start = 0; start < 2; ++start) {
            CapturingLog log(false);
            auto opened = SqlitePreferenceStore::open(path_, log, {});
            ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(opened.store.get()), nullptr)
                << c.what << ", start " << start << ": " << testing::PrintToString(log.lines());
            EXPECT_TRUE(opened.notice.empty()) << c.what;
            // The first start reads what the case left, for example 6, and then stores 9. The
            // second must read that 9, which proves the write lasted.
            EXPECT_EQ(opened.store->getInt("L8", 1), start == 0 ? c.l8 : 9) << c.what;
            opened.store->setInt("L8", 9);
            EXPECT_EQ(opened.store->unkeptChanges(), 0u) << c.what;
        }
    }
}

}  // namespace
}  // namespace cin
