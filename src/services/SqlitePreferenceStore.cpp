// Opening, loading, recovering and writing through the SQLite preference store.
#include "services/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <system_error>

#include "engine/MemoryPreferenceStore.h"

namespace cin {
namespace {

using Value = SqlitePreferenceStore::Value;
using Values = std::unordered_map<std::string, Value>;

// One row per key. `kind` says which of the two value columns holds the value, so a key holds
// one value of one type and writing the other type replaces it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"  // 0: int_value holds the value, 1: text_value does
    " int_value INTEGER,"
    " text_value TEXT"
    ") WITHOUT ROWID";
constexpr const char* kHasTable =
    "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'";
constexpr const char* kProbe = "SELECT key, kind, int_value, text_value FROM preferences LIMIT 0";
constexpr const char* kLoad = "SELECT key, kind, int_value, text_value FROM preferences";
constexpr const char* kUpsert =
    "INSERT INTO preferences (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value,"
    " text_value = excluded.text_value";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr int kKindInt = 0;
constexpr int kKindText = 1;

// Durability: WAL with synchronous=NORMAL. A commit appends its pages to the -wal file with
// write(), so once a set call returns the value is in the kernel's page cache and survives the
// process being killed, kill -9 included. Only a power cut can drop the last few commits, and it
// cannot corrupt the file. FULL would add an fsync to every change (milliseconds on flash) for a
// guarantee a preference store does not need.
constexpr const char* kSynchronous = "PRAGMA synchronous=NORMAL";
// A second running copy of the game holds the write lock for microseconds at a time.
constexpr int kBusyTimeoutMs = 2000;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// What went wrong with a file: its contents (move it aside), or its surroundings (leave it be).
enum class Fault { none, badFile, unavailable };

struct Attempt {
    DbPtr db;
    StmtPtr upsert;
    StmtPtr remove;
    Values values;
    std::string journalMode;
    std::vector<std::string> skippedRows;
    bool failed = false;
    std::string why;
};

struct Verdict {
    Fault fault = Fault::none;
    std::string why;
};

std::string errnoText(int err) {
    return std::error_code(err, std::generic_category()).message();
}

// True unless the name is certainly free, so that nothing is ever overwritten on a doubt.
bool nameTaken(const std::string& name) {
    struct stat st {};
    return lstat(name.c_str(), &st) == 0 || errno != ENOENT;
}

Fault classify(int rc, const std::string& path) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // our fixed queries fail only on a foreign schema
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
            return Fault::badFile;
        case SQLITE_CANTOPEN:
            // A file that is there but that we may not read or write is as lost as a corrupt one.
            if (nameTaken(path) && access(path.c_str(), R_OK | W_OK) != 0) return Fault::badFile;
            return Fault::unavailable;
        default:  // busy, I/O errors, a full disk: nothing wrong with the file itself
            return Fault::unavailable;
    }
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (text == nullptr) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
}

// Runs one statement to completion, handing each result row to `row`.
int run(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row = {}) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const StmtPtr stmt(raw);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (row) row(raw);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Stored rows are outside input: a row that does not hold a valid value is left out.
void loadRow(sqlite3_stmt* stmt, Attempt& a) {
    std::string key = columnText(stmt, 0);
    const bool kindOk = sqlite3_column_type(stmt, 1) == SQLITE_INTEGER;
    const sqlite3_int64 kind = sqlite3_column_int64(stmt, 1);
    if (kindOk && kind == kKindInt && sqlite3_column_type(stmt, 2) == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
            a.values.emplace(std::move(key), static_cast<int32_t>(v));
            return;
        }
        a.skippedRows.push_back("\"" + key + "\" (" + std::to_string(v) +
                                " is not a 32-bit integer)");
        return;
    }
    if (kindOk && kind == kKindText && sqlite3_column_type(stmt, 3) == SQLITE_TEXT) {
        a.values.emplace(std::move(key), columnText(stmt, 3));
        return;
    }
    a.skippedRows.push_back("\"" + key + "\" (no value of a known kind)");
}

// Looks at an existing file without changing a byte of it (read-only, and no checkpoint on
// close, which would rewrite or remove its -wal): is it a store we can take over?
Verdict inspect(const std::string& path) {
    if (!nameTaken(path)) return {};
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const DbPtr db(raw);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        std::string check;
        rc = run(raw, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
            if (check.empty()) check = columnText(s, 0);
        });
        if (rc == SQLITE_OK && check != "ok") return {Fault::badFile, "integrity check: " + check};
        bool hasTable = false;
        if (rc == SQLITE_OK) {
            rc = run(raw, kHasTable, [&](sqlite3_stmt*) { hasTable = true; });
        }
        if (rc == SQLITE_OK && hasTable) rc = run(raw, kProbe);
    }
    if (rc == SQLITE_OK) return {};
    // A hot journal or a missing -shm needs write access to settle; the real open will see.
    if ((rc & 0xff) == SQLITE_READONLY) return {};
    return {classify(rc, path), db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)};
}

// Opens the store for use. The file, if there was one, has passed inspect(), so a failure here
// lies in the surroundings (disk, permissions, a lock), not in the file.
Attempt attempt(const std::string& path) {
    Attempt a;
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    a.db.reset(raw);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        if (sqlite3_db_readonly(raw, "main") == 1) {
            a.failed = true;
            a.why = "the file is read-only";
            return a;
        }
        rc = run(raw, "PRAGMA journal_mode=WAL",
                 [&](sqlite3_stmt* s) { a.journalMode = columnText(s, 0); });
    }
    if (rc == SQLITE_OK) rc = run(raw, kSynchronous);
    if (rc == SQLITE_OK) rc = run(raw, kSchema);
    if (rc == SQLITE_OK) rc = run(raw, kLoad, [&](sqlite3_stmt* s) { loadRow(s, a); });
    if (rc == SQLITE_OK) {
        sqlite3_stmt* upsert = nullptr;
        rc = sqlite3_prepare_v3(raw, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
        a.upsert.reset(upsert);
    }
    if (rc == SQLITE_OK) {
        sqlite3_stmt* remove = nullptr;
        rc = sqlite3_prepare_v3(raw, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &remove, nullptr);
        a.remove.reset(remove);
    }
    if (rc != SQLITE_OK) {
        a.failed = true;
        a.why = a.db ? sqlite3_errmsg(a.db.get()) : sqlite3_errstr(rc);
    }
    return a;
}

// Renames the store and its -wal and -shm files to "<path>.corrupt-<unix time>[-N]", a name none
// of the three has yet; RENAME_NOREPLACE keeps that true even against a racing process.
bool moveAside(const std::string& path, std::string& aside, std::string& why) {
    const std::string stamp = path + ".corrupt-" + std::to_string(std::time(nullptr));
    for (int n = 0; n < 1000; ++n) {
        const std::string base = n == 0 ? stamp : stamp + "-" + std::to_string(n);
        if (nameTaken(base) || nameTaken(base + "-wal") || nameTaken(base + "-shm")) continue;
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, base.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) continue;
            why = "cannot rename it to " + base + ": " + errnoText(errno);
            return false;
        }
        aside = base;
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string from = path + suffix;
            const std::string to = base + suffix;
            if (!nameTaken(from)) continue;
            // A fresh store must not start next to the old one's log, which it would replay.
            if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
                why = "moved it to " + base;
                why += " but cannot rename " + from;
                why += ": " + errnoText(errno);
                return false;
            }
        }
        return true;
    }
    why = "every name " + stamp + "[-N] is taken";
    return false;
}

}  // namespace

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::open(const std::string& path,
                                                             LogSink& log) {
    auto memoryOnly = [&log](const std::string& why) -> std::unique_ptr<PreferenceStore> {
        log.warn("Preferences: " + why + "; keeping preferences in memory for this run");
        return std::make_unique<MemoryPreferenceStore>();
    };
    if (path.empty()) return memoryOnly("no place to keep them (neither XDG_DATA_HOME nor HOME)");
    std::error_code ec;
    // Absolute, so SQLite never reads the name as a "file:" URI.
    const std::filesystem::path file = std::filesystem::absolute(path, ec);
    if (ec) return memoryOnly("cannot resolve " + path + " (" + ec.message() + ")");
    const std::filesystem::path dir = file.parent_path();
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        return memoryOnly("cannot create the directory " + dir.string() + " (" + ec.message() +
                          ")");
    }
    const std::string where = file.string();

    const Verdict verdict = inspect(where);
    if (verdict.fault == Fault::unavailable) {
        return memoryOnly("cannot use " + where + " (" + verdict.why + ")");
    }
    if (verdict.fault == Fault::badFile) {
        const std::string bad = where + " is unreadable (" + verdict.why + ")";
        std::string aside;
        std::string why;
        if (!moveAside(where, aside, why)) return memoryOnly(bad + " and " + why);
        log.warn("Preferences: " + bad + "; kept it as " + aside + " and started a fresh store");
    }
    Attempt a = attempt(where);
    if (a.failed) return memoryOnly("cannot use " + where + " (" + a.why + ")");
    if (a.journalMode != "wal") {
        log.write("Preferences: " + where + " runs in journal mode \"" + a.journalMode +
                  "\" instead of WAL; every change still commits at once");
    }
    for (const auto& row : a.skippedRows) {
        std::string line = "Preferences: ignored the stored row " + row;
        line += " in " + where;
        log.write(line);
    }
    return std::unique_ptr<PreferenceStore>(new SqlitePreferenceStore(
        a.db.release(), a.upsert.release(), a.remove.release(), std::move(a.values), log));
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, sqlite3_stmt* upsert,
                                             sqlite3_stmt* remove, Values values, LogSink& log)
    : db_(db), upsert_(upsert), remove_(remove), values_(std::move(values)), log_(log) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    try {
        retryUnwritten();
    } catch (...) {  // nothing more can be done while closing
    }
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close_v2(db_);
}

int32_t SqlitePreferenceStore::getInt(const std::string& key, int32_t fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* v = std::get_if<int32_t>(&it->second);
    return v != nullptr ? *v : fallback;
}

std::string SqlitePreferenceStore::getString(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return {};
    const auto* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : std::string();
}

void SqlitePreferenceStore::setInt(const std::string& key, int32_t value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        const auto* old = std::get_if<int32_t>(&it->second);
        if (old != nullptr && *old == value) return;
        it->second = value;
    }
    persist(it->first, it->second);
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        const auto* old = std::get_if<std::string>(&it->second);
        if (old != nullptr && *old == value) return;
        it->second = value;
    }
    persist(it->first, it->second);
}

void SqlitePreferenceStore::deleteKey(const std::string& key) {
    if (values_.erase(key) == 0) return;
    unwritten_.erase(key);
    unpersist(key);
}

void SqlitePreferenceStore::save() {
    retryUnwritten();
}

std::vector<std::string> SqlitePreferenceStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    std::sort(out.begin(), out.end());
    return out;
}

void SqlitePreferenceStore::persist(const std::string& key, const Value& value) {
    sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 2, kKindInt);
        sqlite3_bind_int(upsert_, 3, *i);
        sqlite3_bind_null(upsert_, 4);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, kKindText);
        sqlite3_bind_null(upsert_, 3);
        sqlite3_bind_text64(upsert_, 4, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE) {
        if (!unwritten_.empty()) unwritten_.erase(key);
        if (!unremoved_.empty()) unremoved_.erase(key);
        return;
    }
    // The game goes on with the value in memory; save() and closing the store try again.
    if (unwritten_.insert(key).second) {
        log_.warn("Preferences: could not store \"" + key + "\" (" + sqlite3_errmsg(db_) +
                  "); keeping it in memory and retrying on save");
    }
}

void SqlitePreferenceStore::unpersist(const std::string& key) {
    sqlite3_bind_text64(remove_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int rc = sqlite3_step(remove_);
    sqlite3_reset(remove_);
    sqlite3_clear_bindings(remove_);
    if (rc == SQLITE_DONE) {
        if (!unremoved_.empty()) unremoved_.erase(key);
        return;
    }
    if (unremoved_.insert(key).second) {
        log_.write("Preferences: could not remove \"" + key + "\" (" + sqlite3_errmsg(db_) +
                   "); retrying on save");
    }
}

void SqlitePreferenceStore::retryUnwritten() {
    if (!unremoved_.empty()) {
        const std::vector<std::string> retry(unremoved_.begin(), unremoved_.end());
        for (const auto& key : retry) unpersist(key);
    }
    if (unwritten_.empty()) return;
    const std::vector<std::string> retry(unwritten_.begin(), unwritten_.end());
    for (const auto& key : retry) persist(key, values_.at(key));
    if (unwritten_.empty()) {
        log_.write("Preferences: stored " + std::to_string(retry.size()) +
                   " values whose first write had failed");
    }
}

std::string defaultPreferencesPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + "/cindralo/prefs.sqlite";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/share/cindralo/prefs.sqlite";
    }
    return {};
}

}  // namespace cin
