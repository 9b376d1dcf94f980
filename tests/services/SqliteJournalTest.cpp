// The store's two journals: the desktop's write-ahead log, and the rollback journal of a file
// system without shared memory (the browser page's), where the store must be its one file
// between commits and a store kept in WAL mode before is taken over whole.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>

#include "services/SqlitePreferenceStore.h"

namespace cin {
namespace {

namespace fs = std::filesystem;
using Journal = SqlitePreferenceStore::OpenOptions::Journal;

// Opens the store on a new temporary directory in a chosen journal mode, writes through it, and
// then judges it by what lies on disk: the file names in the directory and the mode a separate
// SQLite connection reads. Reopening the same path shows whether values outlive the store that
// wrote them. Two of the tests also require an empty log, so a warning fails them even when the
// values are right.
class SqliteJournalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "cindralo-journal-XXXXXX";
        // mkdtemp replaces the X's in the buffer it is given, so the string holds the directory's
        // real name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/prefs.sqlite";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<PreferenceStore> open(Journal journal) {
        SqlitePreferenceStore::OpenOptions options;
        options.journal = journal;
        return SqlitePreferenceStore::open(path_, log_, options).store;
    }

    std::set<std::string> files() const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir_))
            out.insert(entry.path().filename().string());
        return out;
    }

    // The journal mode the file itself records, read by a connection of its own.
    std::string storedJournalMode() const {
        sqlite3* db = nullptr;
        std::string mode;
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            // WAL mode is recorded in the database file, so a new connection reports "wal" for it;
            // otherwise a new connection reports SQLite's usual default, "delete".
            if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            // The column text belongs to the statement and has to be copied into mode before this
            // frees it.
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return mode;
    }

    std::string dir_;
    std::string path_;
    CapturingLog log_{false};
};

TEST_F(SqliteJournalTest, TheDesktopStoreKeepsAWriteAheadLog) {
    auto store = open(Journal::writeAhead);
    store->setInt("Sound", 1);
    // Checked while the store is open, because SQLite normally removes the log when the last
    // connection closes.
    EXPECT_EQ(files().count("prefs.sqlite-wal"), 1u);
    EXPECT_EQ(storedJournalMode(), "wal");
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqliteJournalTest, ARollbackStoreIsItsOneFileBetweenCommits) {
    {
        auto store = open(Journal::rollback);
        store->setInt("Sound", 1);
        store->setString("LevelType", "10x10");
        store->deleteKey("Sound");
        // The store is still open after three writes, so a leftover -journal, -wal or -shm file
        // would show up here as a second name.
        EXPECT_EQ(files(), std::set<std::string>{"prefs.sqlite"});
    }
    EXPECT_EQ(storedJournalMode(), "delete");
    auto again = open(Journal::rollback);
    EXPECT_FALSE(again->hasKey("Sound"));
    EXPECT_EQ(again->getString("LevelType"), "10x10");
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqliteJournalTest, AStoreKeptInWalModeIsTakenOverWithEveryValue) {
    auto before = open(Journal::writeAhead);
    before->setInt("PractiseLevels", 3);
    before->setString("BoardInProgress", "{\"side\":5}");
    ASSERT_EQ(files().count("prefs.sqlite-wal"), 1u);
    // Leaving WAL mode needs the database to itself, so the first store must be gone before the
    // rollback one opens.
    before.reset();

    auto store = open(Journal::rollback);
    EXPECT_EQ(store->getInt("PractiseLevels", 0), 3);
    EXPECT_EQ(store->getString("BoardInProgress"), "{\"side\":5}");
    store->setInt("Sound", 0);
    EXPECT_EQ(files(), std::set<std::string>{"prefs.sqlite"});
    EXPECT_EQ(storedJournalMode(), "delete");
}

}  // namespace
}  // namespace cin
