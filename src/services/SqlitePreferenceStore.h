// The preference store of a desktop run: values held in memory, each change written through to
// SQLite.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/log.h"
#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cin {

class SqlitePreferenceStore final : public PreferenceStore {
  public:
    using Value = std::variant<int32_t, std::string>;

    struct OpenOptions {
        // The path was named by the player (--prefs): a file there that is not a store of this
        // game (another program's database, a FIFO, a device) is refused, not moved aside.
        bool refuseForeign = false;
        // How a commit reaches the file. The write-ahead log keeps its index in shared memory,
        // which the browser page's file system lacks: there, a rollback journal deleted at each
        // commit, so that between commits the store is its one file.
        enum class Journal { writeAhead, rollback };
        Journal journal = Journal::writeAhead;
    };
    struct Opened {
        std::unique_ptr<PreferenceStore> store;  // null only when refused
        std::string refused;                     // why the named file was not used
        std::string notice;  // for the player: a store that is read but cannot be written
    };

    // Opens or creates the store at `path`, creating its directory. A store another copy of the
    // game holds is waited for a few seconds. A corrupt or unreadable file, or another program's
    // database, is moved aside (never overwritten) and a fresh store takes its place; a store that
    // can be read but not written is read into memory and played from; when no file can be used,
    // the result keeps values in memory only. Never null. `log` must outlive the store.
    static std::unique_ptr<PreferenceStore> open(const std::string& path, LogSink& log);
    static Opened open(const std::string& path, LogSink& log, const OpenOptions& options);

    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;
    ~SqlitePreferenceStore() override;

    bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }
    int32_t getInt(const std::string& key, int32_t fallback) const override;
    std::string getString(const std::string& key) const override;
    void setInt(const std::string& key, int32_t value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    // Every change is committed when it is made; this only retries writes that failed.
    void save() override;
    std::vector<std::string> keys() const override;

  private:
    SqlitePreferenceStore(sqlite3* db, sqlite3_stmt* upsert, sqlite3_stmt* remove,
                          sqlite3_stmt* dataVersion, std::unordered_map<std::string, Value> values,
                          LogSink& log);
    // True when another connection has committed since the last look (PRAGMA data_version).
    bool othersWrote();
    // True when `key` holds `value` in the store itself, not only in this copy's memory.
    bool unchanged(const std::string& key, const Value& value);
    // Takes what the file holds now, keeping values whose write is still to be retried.
    void reloadValues();
    // Commits one key's value; a failure keeps the key for a retry by save().
    void persist(const std::string& key, const Value& value);
    // Deletes one key's row; a failure keeps the key for a retry by save().
    void unpersist(const std::string& key);
    void retryUnwritten();

    sqlite3* db_;
    sqlite3_stmt* upsert_;
    sqlite3_stmt* remove_;
    sqlite3_stmt* dataVersion_;
    int64_t seenDataVersion_ = -1;
    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> unwritten_;  // changed keys whose commit failed
    std::unordered_set<std::string> unremoved_;  // deleted keys whose row is still stored
    LogSink& log_;
};

// $XDG_DATA_HOME/cindralo/prefs.sqlite, else $HOME/.local/share/cindralo/prefs.sqlite; "" when
// neither variable holds an absolute path.
std::string defaultPreferencesPath();

}  // namespace cin
