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
    // One SQLite transaction for the outermost batch.
    void beginBatch() override;
    void commitBatch() override;
    void onLoss(LossListener tell) override;
    size_t unkeptChanges() const override;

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
    // Stores the key as memory holds it (its row, or no row once deleted); the SQLite result.
    int write(const std::string& key);
    // Writes one changed key, or in an open batch adds it to the batch; a failure keeps it for a
    // retry with the next change.
    void persist(const std::string& key);
    // The key's change waits for a retry.
    void markUnkept(const std::string& key);
    // Logs that changes are not being kept, and tells the player the first time in the run.
    void noteLoss(const std::string& what, const std::string& why);
    // Writes every waiting change in one transaction.
    void retryUnwritten();

    sqlite3* db_;
    sqlite3_stmt* upsert_;
    sqlite3_stmt* remove_;
    sqlite3_stmt* dataVersion_;
    int64_t seenDataVersion_ = -1;
    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> unwritten_;  // changed keys whose commit failed
    std::unordered_set<std::string> unremoved_;  // deleted keys whose row is still stored
    int batchDepth_ = 0;
    bool batchBroken_ = false;                   // a write of the open batch failed
    std::unordered_set<std::string> batchKeys_;  // keys changed in the open batch
    LossListener tellLoss_;
    std::string lossReason_;  // for the player, once changes could not be kept
    bool lossTold_ = false;
    bool losing_ = false;  // changes wait for a retry, and the log has said so
    LogSink& log_;
};

// $XDG_DATA_HOME/cindralo/prefs.sqlite, else $HOME/.local/share/cindralo/prefs.sqlite; "" when
// neither variable holds an absolute path.
std::string defaultPreferencesPath();

}  // namespace cin
