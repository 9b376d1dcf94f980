// Checks the SQLite preference store: values across reopen, no I/O when nothing changes,
// durability across a killed process, two processes at once, and recovery from a bad file.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

// Bytes that are no SQLite database, the same every run.
std::string garbage(size_t size, char seed) {
    std::string out(size, '\0');
    // The first byte equals the seed ('g' gives 103, 'w' 119, 'x' 120), so it differs from the 'S'
    // that starts a SQLite header. With 'g' the bytes run 103, 234, 114 and so on.
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<char>((i * 131 + seed) % 251);
    return out;
}

// True when one byte arrives on `fd` within the bound.
bool awaitByte(int fd) {
    pollfd p{fd, POLLIN, 0};
    // Poll also returns 1 when the writing end has closed, and then read gives 0 bytes. A writer
    // that died is so reported at once as false instead of after the 60 seconds, provided the
    // caller has closed its own copy of the writing end.
    if (poll(&p, 1, 60000) != 1) return false;
    char c = 0;
    return read(fd, &c, 1) == 1;
}

// Gives each test a directory of its own and one log shared by all stores opened through open().
// An empty log at the end of a test therefore speaks for the earlier opens too.
class SqlitePreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "cindralo-prefs-XXXXXX";
        // mkdtemp replaces the X characters in place, so pattern holds the real directory name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/prefs.sqlite";
    }
    // Runs after the test body's local stores are destroyed, so the database, its side files and
    // copies kept aside go together.
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<PreferenceStore> open() { return SqlitePreferenceStore::open(path_, log_); }

    bool logged(const std::string& needle) const {
        for (const auto& line : log_.lines()) {
            if (line.find(needle) != std::string::npos) return true;
        }
        return false;
    }

    // Names in the directory that start with `prefix`.
    std::set<std::string> namesStarting(const std::string& prefix) const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            if (name.rfind(prefix, 0) == 0) out.insert(name);
        }
        return out;
    }

    std::string dir_;
    std::string path_;
    CapturingLog log_{false};
};

struct IntCase {
    const char* key;
    int32_t value;
};
struct StringCase {
    std::string key;
    std::string value;
};

// Covers zero, a negative number and both ends of the int32_t range. Zero matters because it must
// come back as a stored value, not as an absent key.
const IntCase kInts[] = {
    {"PractiseLevels", 1},
    {"timesLaunched", -7},
    {"Sound", 0},
    {"sound", 1},  // keys are case-sensitive
    {"lockbutton_20", 1},
    {"lowest", std::numeric_limits<int32_t>::min()},
    {"highest", std::numeric_limits<int32_t>::max()},
};
// The explicit lengths 10 and 3 keep the bytes after the NUL; built from a plain literal, the key
// would end at "nul". The quoted key would break any statement that pasted it into its SQL text.
const StringCase kStrings[] = {
    {"LevelType", "10x10"},
    {"Btn", ""},
    {"unicode", "Zahlen \xE2\x9C\x93 \xE6\x95\xB0\xE5\xAD\x97 \xF0\x9F\x8E\xB2"},
    {"quote'; DROP TABLE preferences; --", "it's \"quoted\""},
    {std::string("nul\0inside", 10), std::string("a\0b", 3)},
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveReopen) {
    {
        auto store = open();
        // open() also returns a store when it cannot use the file, one that keeps values in
        // memory. The cast makes sure this test is about the file.
        ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
        for (const auto& c : kInts) store->setInt(c.key, c.value);
        for (const auto& c : kStrings) store->setString(c.key, c.value);
    }
    // The first store is gone by now, so what this one returns must come from the file.
    auto store = open();
    for (const auto& c : kInts) {
        EXPECT_TRUE(store->hasKey(c.key)) << c.key;
        // 12345 is no value in the table, so a missing key cannot pass as a stored one.
        EXPECT_EQ(store->getInt(c.key, 12345), c.value) << c.key;
    }
    for (const auto& c : kStrings) {
        EXPECT_TRUE(store->hasKey(c.key)) << c.key;
        EXPECT_EQ(store->getString(c.key), c.value) << c.key;
    }
    std::vector<std::string> expected;
    for (const auto& c : kInts) expected.emplace_back(c.key);
    for (const auto& c : kStrings) expected.push_back(c.key);
    // keys() is expected in byte order, upper case before lower: "Sound" comes well before
    // "sound".
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(store->keys(), expected);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, ARemovedKeyStaysRemovedAfterReopenAndCanComeBack) {
    {
        auto store = open();
        store->setString("BoardInProgress", "{}");
        store->setInt("Sound", 1);
        store->deleteKey("BoardInProgress");
        // Deleting a key that was never set must not warn; the empty log at the end checks that.
        store->deleteKey("NeverThere");
        EXPECT_FALSE(store->hasKey("BoardInProgress"));
    }
    {
        auto store = open();
        EXPECT_FALSE(store->hasKey("BoardInProgress"));
        EXPECT_EQ(store->getInt("Sound", 0), 1);
        store->setString("BoardInProgress", "again");
    }
    // The temporary store lives until the end of this statement, so the value is read by a third
    // opening of the file.
    EXPECT_EQ(open()->getString("BoardInProgress"), "again");
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, AbsentKeysGiveTheDefaults) {
    auto store = open();
    EXPECT_FALSE(store->hasKey("L10"));
    EXPECT_EQ(store->getInt("L10", 1), 1);
    // Asking again with another default shows that the first read did not store its own; keys()
    // below confirms that nothing was added.
    EXPECT_EQ(store->getInt("L10", -3), -3);
    EXPECT_EQ(store->getString("LevelType"), "");
    EXPECT_TRUE(store->keys().empty());
}

TEST_F(SqlitePreferenceStoreTest, WritingTheOtherTypeReplacesTheValue) {
    {
        auto store = open();
        store->setInt("wasInt", 4);
        store->setString("wasInt", "now text");
        store->setString("wasText", "8x8");
        store->setInt("wasText", 9);
        // A key holds one value of one kind. Once "wasInt" is text, reading it as a number gives
        // the caller's default, and a number read as text gives the empty string.
        EXPECT_EQ(store->getInt("wasInt", -1), -1);
        EXPECT_EQ(store->getString("wasText"), "");
    }
    // The same answers after reopening show that the old kind is gone from the file as well, not
    // just from memory.
    auto store = open();
    EXPECT_EQ(store->getString("wasInt"), "now text");
    EXPECT_EQ(store->getInt("wasInt", -1), -1);
    EXPECT_EQ(store->getInt("wasText", -1), 9);
    EXPECT_EQ(store->getString("wasText"), "");
}

// Holds the database's write lock from a second connection while it lives.
TEST_F(SqlitePreferenceStoreTest, OnlyAChangedValueReachesTheFile) {
    auto store = open();
    store->setInt("toggleOn", 3);
    store->setString("LevelType", "12x12");
    // Both files are compared because a commit in SQLite's write-ahead mode goes to the -wal first
    // and may reach the main file much later.
    auto snapshot = [&] { return std::vector{readFile(path_), readFile(path_ + "-wal")}; };
    struct Step {
        const char* what;
        std::function<void()> run;
        bool writes;
    };
    // The steps share one store and run in order, so "same int" compares with the 3 set above and
    // "new int" changes that 3 to 4. "bgTemp" is new but has the value 0: its absence, not its
    // value, makes it a change.
    const Step steps[] = {
        {"same int", [&] { store->setInt("toggleOn", 3); }, false},
        {"same string", [&] { store->setString("LevelType", "12x12"); }, false},
        {"save", [&] { store->save(); }, false},
        {"reads", [&] { (void)store->getInt("toggleOn", 0), (void)store->keys(); }, false},
        {"new int", [&] { store->setInt("toggleOn", 4); }, true},
        {"new string", [&] { store->setString("LevelType", "15x15"); }, true},
        {"new key", [&] { store->setInt("bgTemp", 0); }, true},
    };
    for (const auto& step : steps) {
        const auto before = snapshot();
        if (step.writes) {
            step.run();
        } else {
            // Even a write that SQLite would find identical waits for this lock and then fails:
            // a step that asks nothing of the database returns at once and logs nothing.
            const WriteLock lock(path_);
            step.run();
        }
        EXPECT_EQ(snapshot() != before, step.writes) << step.what;
        EXPECT_TRUE(log_.lines().empty())
            << step.what << ": " << testing::PrintToString(log_.lines());
    }
}

// The child stores its values, reports one byte and then sleeps with the store still open. SIGKILL
// runs no destructor, so what the parent reads back was already written when the setters returned.
TEST_F(SqlitePreferenceStoreTest, WrittenValuesSurviveAKilledProcess) {
    constexpr int kCount = 300;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // After the fork the child's memory is its own, so it checks its own log and passes the
        // result on by whether it sends the byte.
        CapturingLog log(false);
        auto store = SqlitePreferenceStore::open(path_, log);
        for (int i = 0; i < kCount; ++i) store->setInt("k" + std::to_string(i), i * 7919 - 1000);
        store->setString("LevelType", "20x20");
        // _exit leaves without running the parent's test teardown in the child, which would delete
        // the shared directory.
        if (!log.lines().empty() || write(ready[1], "!", 1) != 1) _exit(1);
        for (;;) pause();
    }
    // While this copy stays open, a child that dies early would not show as end of file, and
    // awaitByte would wait out its full bound.
    close(ready[1]);
    const bool signalled = awaitByte(ready[0]);
    close(ready[0]);
    // The child is killed and reaped before the assertions, so a failed one leaves no process
    // behind.
    kill(child, SIGKILL);
    const int status = waitChild(child);
    ASSERT_TRUE(signalled) << "the writer did not report back";
    // Death by this signal proves that the child was still holding the store, rather than having
    // left on its own.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto store = open();
    for (int i = 0; i < kCount; ++i) {
        // The values run from -1000 for i = 0 to 2366781 for i = 299 and never hit the default 0,
        // so a lost key cannot pass.
        ASSERT_EQ(store->getInt("k" + std::to_string(i), 0), i * 7919 - 1000) << i;
    }
    EXPECT_EQ(store->getString("LevelType"), "20x20");
}

// Both children open the store and then wait on one pipe, so their writes overlap as far as
// possible. Values tell the writers apart: the first uses 0 to 299, the second 100000 to 100299.
TEST_F(SqlitePreferenceStoreTest, TwoProcessesWritingAtOnceKeepEveryKey) {
    constexpr int kCount = 300;
    open().reset();  // the file exists before the two start
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int c = 0; c < 2; ++c) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(go[1]);
            CapturingLog log(false);
            auto store = SqlitePreferenceStore::open(path_, log);
            // Each child takes one of the two bytes the parent sends. Waiting after open() keeps
            // the cost of opening out of the race.
            if (!awaitByte(go[0])) _exit(2);
            for (int i = 0; i < kCount; ++i) {
                store->setInt("p" + std::to_string(c) + "-" + std::to_string(i), c * 100000 + i);
                // Both processes fight over this one key, in addition to the keys they have to
                // themselves.
                store->setInt("shared", c * 100000 + i);
            }
            // Status 1 means that the store logged something, such as a write it could not make; 2
            // means that the start byte never came.
            _exit(log.lines().empty() ? 0 : 1);
        }
        children.push_back(pid);
    }
    close(go[0]);
    ASSERT_EQ(write(go[1], "!!", 2), 2);
    close(go[1]);
    // Both writers must have ended before the file is read, or late keys would seem lost.
    for (const pid_t pid : children) {
        const int status = waitChild(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << pid;
    }

    auto store = open();
    ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(log_.lines().empty());
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < kCount; ++i) {
            const std::string key = "p" + std::to_string(c) + "-" + std::to_string(i);
            ASSERT_EQ(store->getInt(key, -1), c * 100000 + i) << key;
        }
    }
    const int32_t shared = store->getInt("shared", -1);
    // Each process writes its numbers in rising order, so the last commit is 299 or 100299. Any
    // other result would mean that a later write was dropped.
    EXPECT_TRUE(shared == kCount - 1 || shared == 100000 + kCount - 1) << shared;
}

TEST_F(SqlitePreferenceStoreTest, AFailedWriteIsKeptAndStoredOnSave) {
    auto store = open();
    store->setInt("L8", 2);
    {
        const WriteLock lock(path_);  // held past the store's busy timeout
        // The call waits for the lock, gives up and logs. The file still holds 2, while the store
        // keeps 3 in memory as a change to be stored later.
        store->setInt("L8", 3);
    }
    EXPECT_TRUE(logged("could not store \"L8\""));
    EXPECT_EQ(store->getInt("L8", 0), 3);
    store->save();
    // The count is of waiting changes: one key, so 1.
    EXPECT_TRUE(logged("stored 1 values"));

    // A second store reads the file, so it sees only what was really written.
    CapturingLog otherLog(false);
    auto reader = SqlitePreferenceStore::open(path_, otherLog);
    EXPECT_EQ(reader->getInt("L8", 0), 3);
}

TEST_F(SqlitePreferenceStoreTest, InvalidStoredRowsAreLeftOut) {
    // This opening creates the table that the statements below insert into.
    open()->setInt("L12", 5);
    // Kind 0 reads the integer column and kind 1 the text column. 1099511627776 is 2 to the power
    // 40, too big for int32_t; 7 is neither kind; 'abc' stays text because SQLite converts to an
    // integer column's type only what looks like a number.
    execSql(path_,
            "INSERT INTO preferences VALUES ('huge', 0, 1099511627776, NULL);"
            "INSERT INTO preferences VALUES ('oddKind', 7, 1, 'x');"
            "INSERT INTO preferences VALUES ('noText', 1, NULL, NULL);"
            "INSERT INTO preferences VALUES ('textInIntColumn', 0, 'abc', NULL);");
    auto store = open();
    EXPECT_EQ(store->getInt("L12", 0), 5);
    for (const char* key : {"huge", "oddKind", "noText", "textInIntColumn"}) {
        EXPECT_FALSE(store->hasKey(key)) << key;
        EXPECT_TRUE(logged(std::string("\"") + key + "\"")) << key;
    }
    store->setInt("huge", 1);  // a bad row is replaced by the next write
    EXPECT_EQ(open()->getInt("huge", 0), 1);
}

// A bad file at the store's path, built by `make`, with optional -wal bytes beside it.
struct BadFileCase {
    // Also becomes the last part of the test's name, where GoogleTest accepts only letters, digits
    // and underscores.
    const char* what;
    std::function<void(const std::string& path)> make;
    bool withWal;
};
// GoogleTest finds this by argument type and prints the name; without it a failure would show the
// struct as raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.what;
}

class BadStoreFileTest : public SqlitePreferenceStoreTest,
                         public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadStoreFileTest, IsKeptAsideAndAFreshStoreStarts) {
    GetParam().make(path_);
    const std::string wal = garbage(3000, 'w');
    if (GetParam().withWal) writeFile(path_ + "-wal", wal);
    // Taken before open(), which moves the file away and puts a new one at this path.
    const auto bad = readFile(path_);
    ASSERT_TRUE(bad.has_value());

    auto store = open();
    ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(logged(path_ + " is unreadable")) << testing::PrintToString(log_.lines());
    EXPECT_TRUE(store->keys().empty());

    std::set<std::string> aside;
    for (const auto& name : namesStarting("prefs.sqlite.corrupt-")) {
        // The side files kept with the database share its prefix, so they are dropped here to
        // count databases alone.
        if (!name.ends_with("-wal") && !name.ends_with("-shm")) aside.insert(name);
    }
    ASSERT_EQ(aside.size(), 1u);
    const std::string kept = dir_ + "/" + *aside.begin();
    EXPECT_TRUE(logged("kept it as " + kept));
    // Comparing inside EXPECT_TRUE keeps kilobytes of binary data out of the failure message.
    EXPECT_TRUE(readFile(kept) == bad) << "the kept file differs";
    if (GetParam().withWal) {
        // The -wal has to move with its database; left behind, it would lie beside the fresh one
        // under the name SQLite looks for.
        EXPECT_TRUE(readFile(kept + "-wal") == wal) << "the kept -wal differs";
    }

    store->setString("LevelType", "8x8");
    store.reset();
    EXPECT_EQ(open()->getString("LevelType"), "8x8");
    // Checked again after a write, to show that the new store does not touch the copy.
    EXPECT_TRUE(readFile(kept) == bad) << "the kept file differs";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadStoreFileTest,
    ::testing::Values(
        BadFileCase{"Garbage", [](const std::string& p) { writeFile(p, garbage(8192, 'g')); },
                    false},
        BadFileCase{"GarbageWithWal",
                    [](const std::string& p) { writeFile(p, garbage(8192, 'g')); }, true},
        // Marked as the game's ("CNDR"), but its table is not the game's.
        BadFileCase{"OurMarkOnAnotherSchema",
                    [](const std::string& p) {
                        execSql(p,
                                "PRAGMA application_id = 1129202770;"
                                "CREATE TABLE preferences (a, b); INSERT INTO preferences "
                                "VALUES (1, 2);");
                    },
                    false},
        BadFileCase{"DamagedPages",
                    [](const std::string& p) {
                        // Fifty rows of 400 characters make about 20000 bytes, so the table spans
                        // several 4096-byte pages. With the first page intact the file still looks
                        // like a database, and the damage shows only when later pages are read.
                        std::string sql = "CREATE TABLE t (v TEXT);";
                        for (int i = 0; i < 50; ++i) {
                            sql += "INSERT INTO t VALUES (hex(randomblob(200)));";
                        }
                        execSql(p, sql);
                        std::string bytes = *readFile(p);
                        // Scribble over every page but the first, header intact.
                        for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = '\x5a';
                        writeFile(p, bytes);
                    },
                    false}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return info.param.what; });

TEST_F(SqlitePreferenceStoreTest, AnExistingCorruptNameIsNeverOverwritten) {
    std::set<std::string> earlier;
    const std::time_t now = std::time(nullptr);
    // Takes the names for seven seconds around now, so the name built from the current time is in
    // use even if open() runs a few seconds later, and another must be found.
    for (std::time_t t = now - 1; t <= now + 5; ++t) {
        const std::string name = "prefs.sqlite.corrupt-" + std::to_string(t);
        writeFile(dir_ + "/" + name, "earlier " + name);
        earlier.insert(name);
    }
    const std::string bad = garbage(5000, 'x');
    writeFile(path_, bad);

    auto store = open();
    ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    const auto all = namesStarting("prefs.sqlite.corrupt-");
    std::vector<std::string> added;
    for (const auto& name : all) {
        if (earlier.count(name) == 0) added.push_back(name);
    }
    ASSERT_EQ(added.size(), 1u) << testing::PrintToString(all);
    EXPECT_TRUE(readFile(dir_ + "/" + added[0]) == bad) << "the kept file differs";
    // Each earlier file contains its own name, so an overwritten or exchanged one would show.
    for (const auto& name : earlier) EXPECT_EQ(readFile(dir_ + "/" + name), "earlier " + name);
}

TEST_F(SqlitePreferenceStoreTest, AnUnusableDirectoryGivesAWorkingMemoryStore) {
    // A plain file in the middle of the path makes creating the directory fail for every user,
    // root included, which permissions alone would not.
    writeFile(dir_ + "/plainfile", "not a directory");
    auto store = SqlitePreferenceStore::open(dir_ + "/plainfile/cindralo/prefs.sqlite", log_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(logged("cannot create the directory " + dir_ + "/plainfile/cindralo"));
    EXPECT_TRUE(logged("in memory"));
    store->setInt("Sound", 1);
    EXPECT_EQ(store->getInt("Sound", 0), 1);
}

TEST_F(SqlitePreferenceStoreTest, OpenCreatesTheDirectory) {
    const std::string nested = dir_ + "/a/b/cindralo/prefs.sqlite";
    // The temporary store closes at the end of this statement, so the read below has to come from
    // the new file.
    SqlitePreferenceStore::open(nested, log_)->setInt("L15", 2);
    EXPECT_TRUE(fs::exists(nested));
    EXPECT_EQ(SqlitePreferenceStore::open(nested, log_)->getInt("L15", 1), 2);
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer getenv returned.
        if (const char* old = getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        // An empty optional means the variable was unset, which differs from set but empty; each
        // state is put back as it was.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    // Not copied, so the name must outlive the object; the callers pass string literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultPreferencesPath, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // A null pointer unsets the variable. An unset, empty or relative XDG_DATA_HOME falls back to
    // HOME, and with neither variable the path is empty.
    const Case cases[] = {
        {"/data", "/home/p", "/data/cindralo/prefs.sqlite"},
        {nullptr, "/home/p", "/home/p/.local/share/cindralo/prefs.sqlite"},
        {"", "/home/p", "/home/p/.local/share/cindralo/prefs.sqlite"},
        {"relative/dir", "/home/p", "/home/p/.local/share/cindralo/prefs.sqlite"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        const ScopedEnv data("XDG_DATA_HOME", c.dataHome);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(defaultPreferencesPath(), c.expected)
            << (c.dataHome ? c.dataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST_F(SqlitePreferenceStoreTest, AnEmptyPathGivesAMemoryStore) {
    // The empty path is what defaultPreferencesPath() returns when it finds no home, so the two
    // calls can be chained without a check between them.
    auto store = SqlitePreferenceStore::open("", log_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(logged("in memory"));
}

}  // namespace
}  // namespace cin
