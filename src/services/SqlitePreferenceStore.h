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

    // Opens or creates the store at `path`, creating its directory. A corrupt or unreadable file
    // is moved aside (never overwritten) and a fresh store takes its place; when no file can be
    // used, the result keeps values in memory only. Never null. `log` must outlive the store.
    static std::unique_ptr<PreferenceStore> open(const std::string& path, LogSink& log);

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
                          std::unordered_map<std::string, Value> values, LogSink& log);
    // Commits one key's value; a failure keeps the key for a retry by save().
    void persist(const std::string& key, const Value& value);
    // Deletes one key's row; a failure keeps the key for a retry by save().
    void unpersist(const std::string& key);
    void retryUnwritten();

    sqlite3* db_;
    sqlite3_stmt* upsert_;
    sqlite3_stmt* remove_;
    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> unwritten_;  // changed keys whose commit failed
    std::unordered_set<std::string> unremoved_;  // deleted keys whose row is still stored
    LogSink& log_;
};

// $XDG_DATA_HOME/cindralo/prefs.sqlite, else $HOME/.local/share/cindralo/prefs.sqlite; "" when
// neither variable holds an absolute path.
std::string defaultPreferencesPath();

}  // namespace cin
