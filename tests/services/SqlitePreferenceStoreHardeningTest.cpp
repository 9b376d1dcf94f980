// The store against what a desktop throws at it: two games starting together on a new store,
// another game's write, a store that cannot be written, another program's database, a FIFO,
// and a final save that fails.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backends/headless/HeadlessApp.h"
#include "platform/ui.h"
#include "services/SqlitePreferenceStore.h"
#include "support/StoreFiles.h"

namespace cin {
namespace {

namespace fs = std::filesystem;
using test::execSql;
using test::readFile;
using test::waitChild;
using test::writeFile;
using test::WriteLock;

// Puts the store in difficult surroundings and checks both what it answers and what it leaves
// behind: file bytes before and after, files kept aside, and log lines. The trouble is real, made
// with forked processes, file permissions, a held lock, hand-written SQL and junk bytes. Opening
// is tried in two ways: with refuseForeign an unsuitable file yields no store but a reason, while
// the default still yields a store to play with. The last test runs the game's own binary to see
// that such a refusal reaches its exit status.
int64_t applicationId(const std::string& path) {
    sqlite3* db = nullptr;
    // SQLite reports 0 for a file that was never marked, so -1 keeps "could not be read" apart
    // from "unmarked".
    int64_t id = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            id = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return id;
}

class StoreHardeningTest : public test::StoreDirectoryTest {
  protected:
    int logged(const std::string& needle) const {
        int n = 0;
        // Each comparison adds 0 or 1, so this counts matching lines, not occurrences, and a test
        // can demand that something is said exactly once.
        for (const auto& line : log_.lines()) n += line.find(needle) != std::string::npos;
        return n;
    }
    // A non-null store does not prove that the file is in use, since open can also return a store
    // of another kind, as it does for a FIFO. The cast tells them apart, and a null pointer gives
    // false.
    bool isFileStore(const PreferenceStore* s) const {
        return dynamic_cast<const SqlitePreferenceStore*>(s) != nullptr;
    }

    CapturingLog log_{false};
};

TEST_F(StoreHardeningTest, TwoGamesStartingTogetherOnANewStoreBothKeepTheirWrites) {
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        // The race is over creating the store, so each round must begin with no database and no
        // side files from the round before.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        std::vector<pid_t> children;
        for (int c = 0; c < 2; ++c) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                // With its own copy of the write end closed, a child can see end of file and exit
                // with 3 if the parent goes away, instead of waiting forever.
                close(go[1]);
                char byte = 0;
                if (read(go[0], &byte, 1) != 1) _exit(3);
                CapturingLog log(false);
                auto store = SqlitePreferenceStore::open(path_, log);
                if (!isFileStore(store.get())) _exit(1);
                store->setInt("game" + std::to_string(c), round);
                // _exit runs no destructors, so the store is never closed and the value must
                // already have been stored by setInt. The status tells the parent what went wrong:
                // 1 for no file store, 2 for anything logged, 3 for no start signal.
                _exit(log.lines().empty() ? 0 : 2);
            }
            children.push_back(pid);
        }
        close(go[0]);
        // Each child reads a single byte, so two bytes release both.
        ASSERT_EQ(write(go[1], "!!", 2), 2);  // both start at once
        close(go[1]);
        for (const pid_t pid : children) ASSERT_EQ(waitChild(pid), 0) << "round " << round;
        auto store = SqlitePreferenceStore::open(path_, log_);
        // Had one child's new store displaced the other's, one of these keys would be absent and
        // read as -1.
        ASSERT_EQ(store->getInt("game0", -1), round);
        ASSERT_EQ(store->getInt("game1", -1), round);
    }
}

TEST_F(StoreHardeningTest, AnotherGamesWriteIsSeenBeforeAWriteIsSkippedAsUnchanged) {
    auto a = SqlitePreferenceStore::open(path_, log_);
    a->setInt("Sound", 5);
    a->setString("LevelType", "8x8");
    {
        CapturingLog otherLog(false);
        auto b = SqlitePreferenceStore::open(path_, otherLog);
        // The file now holds 7 and 20x20, while the last values a wrote are 5 and 8x8. If a
        // compared new values only with its own memory, it would drop the two writes below and
        // leave b's values in place.
        b->setInt("Sound", 7);
        b->setString("LevelType", "20x20");
    }
    // Game A still holds 5 and 8x8, and the player sets them again: the store must end with
    // what A last wrote, as if it were the only game.
    a->setInt("Sound", 5);
    a->setString("LevelType", "8x8");
    a.reset();
    auto after = SqlitePreferenceStore::open(path_, log_);
    EXPECT_EQ(after->getInt("Sound", -1), 5);
    EXPECT_EQ(after->getString("LevelType"), "8x8");
}

TEST_F(StoreHardeningTest, AStoreThatCannotBeWrittenIsReadAndPlayedFrom) {
    {
        auto store = SqlitePreferenceStore::open(path_, log_);
        store->setInt("L8", 17);
    }
    const auto before = readFile(path_);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    // Giving up root cannot be undone within a process, so the reading is done in a child and the
    // test process keeps its rights.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(report[0]);
        // Root may write anything, so the reader becomes another user; others lose write access.
        if (geteuid() == 0) {
            chmod(dir_.c_str(), 0755);
            // The group goes first: once the user id is no longer root, setgid would be refused.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        } else {
            // The directory loses write access as well as the file; otherwise SQLite could still
            // create its side files there.
            chmod(path_.c_str(), 0444);
            chmod(dir_.c_str(), 0555);
        }
        CapturingLog log(false);
        auto opened = SqlitePreferenceStore::open(path_, log, {});
        HeadlessOptions o;
        // Only the store is moved out; opened.notice stays valid and is reported below.
        o.prefs = std::move(opened.store);
        HeadlessApp app(std::move(o));
        app.load(2);
        const Object* label = app.find("level_8x8");
        const Text* text = label ? label->getInChildren<Text>() : nullptr;
        // The label was filled from the stored 17 before this write. The 18 cannot reach the file,
        // yet getInt must return it for the rest of the session, and the log must mention the
        // trouble only once.
        app.prefs().setInt("L8", 18);
        int notices = 0;
        for (const auto& line : log.lines())
            notices += line.find("cannot write") != std::string::npos;
        const std::string out = "label=" + (text ? text->text : std::string("?")) +
                                " after=" + std::to_string(app.prefs().getInt("L8", 0)) +
                                " notices=" + std::to_string(notices) +
                                " player=" + std::to_string(!opened.notice.empty());
        // A failed expectation in the child would not count in the parent's test run, so the
        // findings travel through the pipe as one line of text.
        if (write(report[1], out.data(), out.size()) != ssize_t(out.size())) _exit(4);
        _exit(0);
    }
    close(report[1]);
    ASSERT_EQ(waitChild(pid), 0);
    std::string got(200, '\0');
    const ssize_t n = read(report[0], got.data(), got.size());
    close(report[0]);
    // A failed read returns -1, which as a size would be enormous; it becomes an empty string and
    // fails the comparison instead.
    got.resize(n > 0 ? size_t(n) : 0);
    EXPECT_EQ(got, "label=17 after=18 notices=1 player=1");
    EXPECT_EQ(readFile(path_), before) << "the store was changed";
}

// A database of another program at the store's path.
void makeForeign(const std::string& path) {
    execSql(path,
            "CREATE TABLE scores (name TEXT, points INTEGER);"
            "INSERT INTO scores VALUES ('ann', 12);");
}

TEST_F(StoreHardeningTest, ANamedDatabaseOfAnotherProgramIsRefusedAndLeftUntouched) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"other tables", makeForeign},
        {"another application id",
         [](const std::string& p) {
             execSql(p, "PRAGMA application_id = 7; CREATE TABLE t (x);");
         }},
        {"a table named preferences of another form",
         [](const std::string& p) {
             execSql(p, "CREATE TABLE preferences (a, b); INSERT INTO preferences VALUES (1, 2);");
         }},
        {"the game's table beside another",
         [](const std::string& p) {
             // This first table is the one the earlier-version test sees adopted; the extra table
             // alone makes the file foreign.
             execSql(p,
                     "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
                     "NULL, int_value INTEGER, text_value TEXT) WITHOUT ROWID;"
                     "CREATE TABLE scores (name TEXT);");
         }},
        {"the game's columns with row ids",
         [](const std::string& p) {
             // The columns match exactly and only WITHOUT ROWID is missing, so matching column
             // names and types is not enough.
             execSql(p,
                     "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
                     "NULL, int_value INTEGER, text_value TEXT);");
         }},
    };
    for (const Case& c : cases) {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);
        c.make(path_);
        const auto before = readFile(path_);
        auto opened = SqlitePreferenceStore::open(path_, log_, {.refuseForeign = true});
        EXPECT_EQ(opened.store, nullptr) << c.what;
        EXPECT_NE(opened.refused.find("is not a store of this game"), std::string::npos)
            << c.what << ": " << opened.refused;
        EXPECT_EQ(readFile(path_), before) << c.what;
        // The byte comparison covers only the database itself; a refusal must not leave new files
        // beside it either.
        EXPECT_FALSE(fs::exists(path_ + "-wal")) << c.what;
        EXPECT_FALSE(fs::exists(path_ + "-shm")) << c.what;
    }
}

TEST_F(StoreHardeningTest, AtTheDefaultPathAnotherProgramsDatabaseIsKeptAsideUnchanged) {
    makeForeign(path_);
    const auto before = readFile(path_);
    auto store = SqlitePreferenceStore::open(path_, log_);
    ASSERT_TRUE(isFileStore(store.get()));
    EXPECT_TRUE(store->keys().empty());
    std::vector<std::string> aside;
    for (const auto& e : fs::directory_iterator(dir_)) {
        const std::string name = e.path().filename().string();
        // The side files of a database kept aside may carry the same prefix, so they are left out
        // to count databases only.
        if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            aside.push_back(e.path().string());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), before);
    EXPECT_EQ(logged("is not a store of this game"), 1);
}

TEST_F(StoreHardeningTest, AStoreOfAnEarlierVersionIsAdoptedAndMarked) {
    execSql(path_,
            "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
            " int_value INTEGER, text_value TEXT) WITHOUT ROWID;"
            "INSERT INTO preferences VALUES ('L10', 0, 4, NULL);");
    // Confirms the starting point: an unmarked file, so the nonzero id found later was written by
    // opening it.
    ASSERT_EQ(applicationId(path_), 0);
    auto opened = SqlitePreferenceStore::open(path_, log_, {.refuseForeign = true});
    ASSERT_TRUE(isFileStore(opened.store.get())) << opened.refused;
    EXPECT_EQ(opened.store->getInt("L10", 1), 4);
    opened.store.reset();
    EXPECT_NE(applicationId(path_), 0);
    EXPECT_TRUE(log_.lines().empty()) << testing::PrintToString(log_.lines());
}

// After a crash the log's index stays beside it with no game holding it: a damaged log there is
// kept aside as it is without the index.
TEST_F(StoreHardeningTest, ADamagedWriteAheadLogBesideAnIndexNoGameHoldsIsKeptAside) {
    // The temporary store is closed at the end of this statement, so no connection is using the
    // files that are overwritten next.
    SqlitePreferenceStore::open(path_, log_)->setInt("L8", 17);
    writeFile(path_ + "-wal", std::string(100, '\xff'));
    writeFile(path_ + "-shm", std::string(32768, '\0'));
    CapturingLog log(false);
    auto store = SqlitePreferenceStore::open(path_, log);
    // The log beside the database is junk by now, so 17 can only come from the database file
    // itself.
    EXPECT_EQ(store->getInt("L8", 0), 17);
    int said = 0;
    for (const auto& line : log.lines())
        said +=
            line.find("-wal is no write-ahead log (100 bytes); kept it as") != std::string::npos;
    EXPECT_EQ(said, 1) << testing::PrintToString(log.lines());
    size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(dir_))
        kept += entry.path().filename().string().rfind("prefs.sqlite-wal.damaged-", 0) == 0;
    EXPECT_EQ(kept, 1u);
}

TEST_F(StoreHardeningTest, ADamagedWriteAheadLogIsKeptAsideAndSaidSo) {
    SqlitePreferenceStore::open(path_, log_)->setInt("L8", 17);
    {
        std::ofstream wal(path_ + "-wal", std::ios::binary);
        wal << std::string(100, '\xff');
    }
    CapturingLog log(false);
    auto store = SqlitePreferenceStore::open(path_, log);
    EXPECT_EQ(store->getInt("L8", 0), 17);
    bool said = false;
    for (const auto& line : log.lines())
        said = said ||
               line.find("-wal is no write-ahead log (100 bytes); kept it as") != std::string::npos;
    EXPECT_TRUE(said);
    size_t kept = 0;
    // The size shows that the damaged log was kept whole, all 100 bytes of it, and not cut short
    // or rewritten.
    for (const auto& entry : fs::directory_iterator(dir_))
        kept += entry.path().filename().string().rfind("prefs.sqlite-wal.damaged-", 0) == 0 &&
                fs::file_size(entry.path()) == 100;
    EXPECT_EQ(kept, 1u);
    // A sound log is the store's own business and is never touched.
    store->setInt("L8", 18);
    CapturingLog quiet(false);
    // The first store is still open here, so this second one must read its 18 without treating the
    // files of a running game as damaged.
    EXPECT_EQ(SqlitePreferenceStore::open(path_, quiet)->getInt("L8", 0), 18);
    for (const auto& line : quiet.lines()) EXPECT_EQ(line.find("write-ahead"), std::string::npos);
}

TEST_F(StoreHardeningTest, AFifoAtThePathIsRefusedAtOnce) {
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here,
    // so the file type has to be checked before any such open.
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
    auto store = SqlitePreferenceStore::open(path_, log_);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(isFileStore(store.get()));
    EXPECT_EQ(logged(path_ + " is not a regular file"), 1);
    auto named = SqlitePreferenceStore::open(path_, log_, {.refuseForeign = true});
    EXPECT_EQ(named.store, nullptr);
    EXPECT_NE(named.refused.find("is not a regular file"), std::string::npos);
}

TEST_F(StoreHardeningTest, AFinalSaveThatFailsIsLogged) {
    auto store = SqlitePreferenceStore::open(path_, log_);
    store->setInt("L8", 2);
    const WriteLock lock(path_);  // held past the store's end
    store->setInt("L8", 3);
    // Closed by hand because locals are destroyed in reverse order: the lock would otherwise be
    // released first and the last save could succeed. The 2 was stored before the lock was taken,
    // so only the change to 3 is left to report.
    store.reset();
    EXPECT_EQ(logged("1 changed values could not be stored before the game ended"), 1)
        << testing::PrintToString(log_.lines());
}

// The game started on a --prefs file that is not its store: status 2 and the reason.
TEST_F(StoreHardeningTest, TheGameNamedAnotherProgramsDatabaseExitsWithTwo) {
    makeForeign(path_);
    const auto before = readFile(path_);
    const std::string err = dir_ + "/err.txt";
    // If the game hangs, timeout ends it with a status of its own, 124, which cannot be mistaken
    // for the expected 2.
    const std::string cmd = "CINDRALO_NETWORK=off timeout 60 '" + std::string(CINDRALO_BINARY) +
                            "' --prefs '" + path_ + "' --screenshot '" + dir_ +
                            "/shot.png' >/dev/null 2>'" + err + "'";
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code, so it must be known to be a normal exit
    // before the code is extracted.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    const auto text = readFile(err).value_or("");
    EXPECT_NE(text.find("--prefs: " + path_ + " is not a store of this game"), std::string::npos)
        << text;
    EXPECT_EQ(readFile(path_), before);
}

}  // namespace
}  // namespace cin
