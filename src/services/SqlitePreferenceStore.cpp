// Opening, loading, recovering and writing through the SQLite preference store.
#include "services/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/MemoryPreferenceStore.h"
#include "platform/log_excerpt.h"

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
// SQLite's names ignore letter case: "PREFERENCES" is the table our statements reach.
constexpr const char* kHasTable =
    "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'preferences' COLLATE NOCASE";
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
// How long opening keeps trying a store that another copy of the game holds (while it creates
// the store or switches its journal mode, which SQLite's busy wait does not cover).
constexpr int kOpenWaitMs = 5000;
constexpr int kOpenRetryMs = 20;
// "PRAGMA application_id" of the game's stores ("CNDR"), so another program's SQLite file at
// the store's path is told apart from ours.
constexpr int32_t kApplicationId = 0x434E4452;

constexpr const char* kLastsUntilClosed = "This game's progress lasts until you close it.";

// The store of a run whose file cannot be used: the values in memory, and every change made to
// them counted as one that storage does not hold.
class UnkeptStore final : public MemoryPreferenceStore {
  public:
    // Takes a saved value, which is no change.
    void keep(const std::string& key, const Value& value) {
        if (const auto* i = std::get_if<int32_t>(&value))
            MemoryPreferenceStore::setInt(key, *i);
        else
            MemoryPreferenceStore::setString(key, std::get<std::string>(value));
    }
    void setInt(const std::string& key, int32_t value) override {
        if (hasKey(key) && getInt(key, value ^ 1) == value) return;
        MemoryPreferenceStore::setInt(key, value);
        changed(key);
    }
    void setString(const std::string& key, const std::string& value) override {
        if (hasKey(key) && getString(key) == value && getInt(key, 0) != getInt(key, 1)) return;
        MemoryPreferenceStore::setString(key, value);
        changed(key);
    }
    void deleteKey(const std::string& key) override {
        if (!hasKey(key)) return;
        MemoryPreferenceStore::deleteKey(key);
        changed(key);
    }
    size_t unkeptChanges() const override { return changed_.size(); }

  private:
    void changed(const std::string& key) { changed_.insert(key); }
    std::unordered_set<std::string> changed_;
};

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// What went wrong with a file: its contents (move it aside), another program's database (leave
// it to that program), another copy of the game holding it for now (try again), or its
// surroundings (leave it be).
enum class Fault { none, badFile, foreign, busy, unavailable };

struct Attempt {
    DbPtr db;
    StmtPtr upsert;
    StmtPtr remove;
    StmtPtr dataVersion;
    Values values;
    std::string journalMode;
    std::vector<std::string> skippedRows;
    bool failed = false;
    bool busy = false;
    int rc = SQLITE_OK;
    std::string why;
};

bool isBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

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

// A failure that lies in what the file holds, not in the disk, the folder or a lock.
bool contentsFault(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
            return true;
        default:
            return false;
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

// Whether a database without our mark is a store of an earlier version of the game: its one
// table is ours by name and by every column (name, type, NOT NULL, key), kept without row ids.
int earlierStore(sqlite3* db, const std::vector<std::string>& tables, bool& ours) {
    ours = false;
    if (tables.size() != 1 || tables[0] != "preferences") return SQLITE_OK;
    struct Column {
        std::string name, type;
        int64_t notNull, key;
        bool operator==(const Column&) const = default;
    };
    const std::vector<Column> expected = {{"key", "TEXT", 1, 1},
                                          {"kind", "INTEGER", 1, 0},
                                          {"int_value", "INTEGER", 0, 0},
                                          {"text_value", "TEXT", 0, 0}};
    std::vector<Column> columns;
    int rc = run(db, "PRAGMA table_xinfo(preferences)", [&](sqlite3_stmt* s) {
        columns.push_back({columnText(s, 1), columnText(s, 2), sqlite3_column_int64(s, 3),
                           sqlite3_column_int64(s, 5)});
    });
    if (rc != SQLITE_OK || columns != expected) return rc;
    // A table with row ids has an index of its own in sqlite_schema; ours has none.
    bool withoutRowid = false;
    rc = run(db, "SELECT sql FROM sqlite_schema WHERE name = 'preferences'", [&](sqlite3_stmt* s) {
        std::string sql = columnText(s, 0);
        for (char& c : sql) c = char(std::toupper(static_cast<unsigned char>(c)));
        withoutRowid = sql.ends_with("WITHOUT ROWID");
    });
    ours = rc == SQLITE_OK && withoutRowid;
    return rc;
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
        // One read transaction for every look, so that another game creating the store at the
        // same moment is seen wholly before or wholly after (its table and mark come together).
        // Closing the connection ends it.
        rc = run(raw, "BEGIN");
        std::string check;
        if (rc == SQLITE_OK)
            rc = run(raw, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
                if (check.empty()) check = columnText(s, 0);
            });
        if (rc == SQLITE_OK && check != "ok") return {Fault::badFile, "integrity check: " + check};
        int64_t applicationId = 0;
        std::vector<std::string> tables;
        if (rc == SQLITE_OK) {
            rc = run(raw, "PRAGMA application_id",
                     [&](sqlite3_stmt* s) { applicationId = sqlite3_column_int64(s, 0); });
        }
        if (rc == SQLITE_OK) {
            rc = run(raw,
                     "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                     "'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                     [&](sqlite3_stmt* s) { tables.push_back(columnText(s, 0)); });
        }
        if (rc == SQLITE_OK && applicationId != kApplicationId) {
            // Ours when marked so; a store of an earlier version has no mark, our one table and
            // nothing else, in exactly our form; an empty database holds nothing to lose.
            // Anything else belongs to another program, even with a table of our table's name.
            if (applicationId != 0) {
                return {Fault::foreign, "it is another program's database (application id " +
                                            std::to_string(applicationId) + ")"};
            }
            if (!tables.empty()) {
                bool ourForm = false;
                rc = earlierStore(raw, tables, ourForm);
                if (rc == SQLITE_OK && !ourForm) {
                    std::string names;
                    for (const auto& t : tables) names += (names.empty() ? "" : ", ") + t;
                    if (names.size() > 200) names = names.substr(0, 200) + "...";
                    return {Fault::foreign,
                            "it is another program's database (tables " + names + ")"};
                }
            }
        }
        // A store of ours must be readable as one: its table (under any letter case, as SQLite
        // names are) has our columns, or the store is damaged.
        bool hasTable = false;
        if (rc == SQLITE_OK) rc = run(raw, kHasTable, [&](sqlite3_stmt*) { hasTable = true; });
        if (rc == SQLITE_OK && hasTable) rc = run(raw, kProbe);
    }
    if (rc == SQLITE_OK) return {};
    if (isBusy(rc)) return {Fault::busy, sqlite3_errstr(rc)};
    // A hot journal or a missing -shm needs write access to settle; the real open will see.
    if ((rc & 0xff) == SQLITE_READONLY) return {};
    return {classify(rc, path), db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)};
}

// Opens the store for use. The file, if there was one, has passed inspect(), so a failure here
// lies in the surroundings (disk, permissions, a lock), not in the file.
Attempt attempt(const std::string& path, SqlitePreferenceStore::OpenOptions::Journal journal) {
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
        const bool rollback = journal == SqlitePreferenceStore::OpenOptions::Journal::rollback;
        rc = run(raw, rollback ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL",
                 [&](sqlite3_stmt* s) { a.journalMode = columnText(s, 0); });
    }
    if (rc == SQLITE_OK) rc = run(raw, kSynchronous);
    // The table and the mark go in together, so a store is never seen half made.
    if (rc == SQLITE_OK) rc = run(raw, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = run(raw, kSchema);
    int64_t applicationId = 0;
    if (rc == SQLITE_OK) {
        rc = run(raw, "PRAGMA application_id",
                 [&](sqlite3_stmt* s) { applicationId = sqlite3_column_int64(s, 0); });
    }
    if (rc == SQLITE_OK && applicationId != kApplicationId) {
        rc = run(raw, ("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
    }
    if (rc == SQLITE_OK) rc = run(raw, "COMMIT");
    if (rc != SQLITE_OK && raw != nullptr && !sqlite3_get_autocommit(raw)) run(raw, "ROLLBACK");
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
    if (rc == SQLITE_OK) {
        sqlite3_stmt* version = nullptr;
        rc = sqlite3_prepare_v3(raw, "PRAGMA data_version", -1, SQLITE_PREPARE_PERSISTENT, &version,
                                nullptr);
        a.dataVersion.reset(version);
    }
    if (rc != SQLITE_OK) {
        a.failed = true;
        a.rc = rc;
        a.busy = isBusy(rc);
        a.why = a.db ? sqlite3_errmsg(a.db.get()) : sqlite3_errstr(rc);
    }
    return a;
}

// The values of a store that cannot be written: read through a read-only connection, and failing
// that (a WAL store in a directory where its -shm cannot be made) as an unchanging file.
bool readOnlyValues(const std::string& path, Attempt& a) {
    for (const bool immutable : {false, true}) {
        sqlite3* raw = nullptr;
        const std::string name = immutable ? "file:" + path + "?immutable=1" : path;
        const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
        int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
        const DbPtr db(raw);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(raw, kBusyTimeoutMs);
            sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            bool hasTable = false;
            rc = run(raw, kHasTable, [&](sqlite3_stmt*) { hasTable = true; });
            a.values.clear();
            a.skippedRows.clear();
            if (rc == SQLITE_OK && hasTable)
                rc = run(raw, kLoad, [&](sqlite3_stmt* s) { loadRow(s, a); });
        }
        if (rc == SQLITE_OK) return true;
    }
    return false;
}

// Renames the store and its -wal and -shm files to "<path>.corrupt-<unix time>[-N]", a name none
// of the three has yet; RENAME_NOREPLACE keeps that true even against a racing process.
// Whether another running game has the store's log open. Every connection holds a read lock on
// byte 128 of the "-shm" index (SQLite's lock that the index is in use) while it has the index
// mapped; after a crash the index is left behind with no lock on it. A lock this process holds
// is not seen, but a log this process writes always starts with its magic number.
bool logInUse(const std::string& store) {
    const std::string shm = store + "-shm";
    struct stat st {};
    if (lstat(shm.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int fd = ::open(shm.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return true;  // on a doubt, leave the log to SQLite
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 128;
    lock.l_len = 1;
    const bool asked = fcntl(fd, F_GETLK, &lock) == 0;
    close(fd);
    return !asked || lock.l_type != F_UNLCK;
}

// A write-ahead log that SQLite would throw away unread: a file at the store's "-wal" name that
// is not empty and does not start with the log's magic number. A log another game has open is
// its own business and is not looked at.
bool damagedLog(const std::string& store, uintmax_t& bytes) {
    const std::string wal = store + "-wal";
    struct stat st {};
    if (stat(wal.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return false;
    if (logInUse(store)) return false;
    // Beside a file that is no database, the log goes aside with it as part of a damaged store.
    std::ifstream db(store, std::ios::binary);
    char format[16] = {};
    if (!db.read(format, sizeof format) || std::string(format, 15) != "SQLite format 3")
        return false;
    bytes = uintmax_t(st.st_size);
    std::ifstream in(wal, std::ios::binary);
    unsigned char head[4] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return true;
    const uint32_t magic = uint32_t(head[0]) << 24 | uint32_t(head[1]) << 16 |
                           uint32_t(head[2]) << 8 | uint32_t(head[3]);
    return magic != 0x377f0682 && magic != 0x377f0683;
}

// Renames `from` to `to` unless `to` exists (errno EEXIST then). The browser's file system has
// no atomic form of it, but nothing else writes there while the page runs.
int renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#else
    if (access(to.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
#endif
}

bool moveAside(const std::string& path, std::string& aside, std::string& why) {
    const std::string stamp = path + ".corrupt-" + std::to_string(std::time(nullptr));
    for (int n = 0; n < 1000; ++n) {
        const std::string base = n == 0 ? stamp : stamp + "-" + std::to_string(n);
        if (nameTaken(base) || nameTaken(base + "-wal") || nameTaken(base + "-shm")) continue;
        if (renameNoReplace(path, base) != 0) {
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
            if (renameNoReplace(from, to) != 0) {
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
    return open(path, log, OpenOptions{}).store;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::open(const std::string& path, LogSink& log,
                                                          const OpenOptions& options) {
    Opened opened;
    auto memoryOnly = [&log, &opened](const std::string& why) -> Opened {
        log.warn("Preferences: " + why + "; keeping preferences in memory for this run");
        opened.notice = "Progress cannot be saved (" + why + "). " + kLastsUntilClosed;
        opened.store = std::make_unique<UnkeptStore>();
        return std::move(opened);
    };
    // A file the player named that is not a store of ours is theirs to sort out: nothing is
    // moved or changed, and the game does not start on it.
    auto refuse = [&opened, &options](const std::string& why) -> std::optional<Opened> {
        if (!options.refuseForeign) return std::nullopt;
        opened.refused = why;
        return std::move(opened);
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
    // Progress that can be read is shown and played from, even where it cannot be kept.
    auto playFromSaved = [&](const std::string& why) -> Opened {
        Attempt read;
        if (!nameTaken(where) || !readOnlyValues(where, read))
            return memoryOnly("cannot use " + where + " (" + why + ")");
        for (const auto& row : read.skippedRows) {
            std::string skipped = "Preferences: ignored the stored row " + log::excerpt(row);
            skipped += " in " + log::excerpt(where);
            log.write(skipped);
        }
        std::string line = "Preferences: cannot write " + log::excerpt(where);
        line += " (";
        line += why;
        line += "); playing from its saved values, and changes are kept only until the game ends";
        log.warn(line);
        opened.notice =
            "Progress cannot be saved: " + where + " cannot be written. " + kLastsUntilClosed;
        auto memory = std::make_unique<UnkeptStore>();
        for (const auto& [key, value] : read.values) memory->keep(key, value);
        opened.store = std::move(memory);
        return std::move(opened);
    };

    // Opening a FIFO would wait for a writer, and a device is no place for a store.
    struct stat st {};
    if (stat(where.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        const std::string why = where + " is not a regular file";
        if (auto r = refuse(why)) return std::move(*r);
        return memoryOnly(why);
    }

    // An index that is no regular file (a FIFO, a device) would make SQLite fail on every open;
    // the index is rebuilt from the log, so it is kept aside and a new one made.
    const std::string shm = where + "-shm";
    if (struct stat shmStat{}; lstat(shm.c_str(), &shmStat) == 0 && !S_ISREG(shmStat.st_mode)) {
        const std::string aside = shm + ".damaged-" + std::to_string(std::time(nullptr));
        if (renameNoReplace(shm, aside) == 0)
            log.warn("Preferences: " + log::excerpt(shm) + " is not a regular file; kept it as " +
                     log::excerpt(aside) + " and opened the store without it");
        else
            log.warn("Preferences: " + log::excerpt(shm) +
                     " is not a regular file and cannot be moved (" + errnoText(errno) + ")");
    }

    // SQLite would discard a damaged log without a word; it is kept aside, and said so,
    // instead.
    if (uintmax_t bytes = 0; damagedLog(where, bytes)) {
        const std::string wal = where + "-wal";
        const std::string aside = wal + ".damaged-" + std::to_string(std::time(nullptr));
        std::string line = "Preferences: " + wal + " is no write-ahead log (" +
                           std::to_string(bytes) + " bytes); ";
        if (renameNoReplace(wal, aside) == 0)
            line += "kept it as " + aside + " and opened the store without it";
        else
            line += "SQLite ignores it (it cannot be moved: " + errnoText(errno) + ")";
        log.warn(line);
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenWaitMs);
    // Set when the store passed the look but its contents failed the real open.
    std::optional<Verdict> damaged;
    for (;;) {
        const bool late = std::chrono::steady_clock::now() >= deadline;
        const Verdict verdict = damaged ? *damaged : inspect(where);
        damaged.reset();
        if (verdict.fault == Fault::busy && !late) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kOpenRetryMs));
            continue;
        }
        if (verdict.fault == Fault::busy) {
            return memoryOnly("cannot use " + where + " (" + verdict.why + ")");
        }
        if (verdict.fault == Fault::unavailable) return playFromSaved(verdict.why);
        if (verdict.fault == Fault::foreign || verdict.fault == Fault::badFile) {
            std::string what = where;
            what += verdict.fault == Fault::foreign ? " is not a store of this game: "
                                                    : " is unreadable (";
            what += verdict.why;
            if (verdict.fault == Fault::badFile) what += ")";
            if (verdict.fault == Fault::foreign)
                if (auto r = refuse(what)) return std::move(*r);
            std::string aside;
            std::string failure;
            if (!moveAside(where, aside, failure)) {
                what += " and ";
                what += failure;
                return memoryOnly(what);
            }
            std::string line = "Preferences: ";
            line += what;
            line += "; kept it as ";
            line += aside;
            line += " and started a fresh store";
            log.warn(line);
        }
        Attempt a = attempt(where, options.journal);
        if (a.failed && a.busy && !late) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kOpenRetryMs));
            continue;
        }
        if (a.failed && a.busy) {
            return memoryOnly("cannot use " + where + " (" + a.why + ", still after " +
                              std::to_string(kOpenWaitMs / 1000) + " s)");
        }
        if (a.failed && contentsFault(a.rc) && nameTaken(where)) {
            // Not the disk or the folder but what the file holds: a damaged store, not one that
            // cannot be written, or every later start would be played from memory for ever.
            damaged = Verdict{Fault::badFile, a.why};
            continue;
        }
        if (a.failed) return playFromSaved(a.why);
        const bool rollback = options.journal == OpenOptions::Journal::rollback;
        if (a.journalMode != (rollback ? "delete" : "wal")) {
            log.write("Preferences: " + where + " runs in journal mode \"" + a.journalMode +
                      "\" instead of " + (rollback ? "DELETE" : "WAL") +
                      "; every change still commits at once");
        }
        for (const auto& row : a.skippedRows) {
            std::string line = "Preferences: ignored the stored row " + row;
            line += " in " + where;
            log.write(line);
        }
        opened.store = std::unique_ptr<PreferenceStore>(
            new SqlitePreferenceStore(a.db.release(), a.upsert.release(), a.remove.release(),
                                      a.dataVersion.release(), std::move(a.values), log));
        return opened;
    }
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, sqlite3_stmt* upsert,
                                             sqlite3_stmt* remove, sqlite3_stmt* dataVersion,
                                             Values values, LogSink& log)
    : db_(db),
      upsert_(upsert),
      remove_(remove),
      dataVersion_(dataVersion),
      values_(std::move(values)),
      log_(log) {
    othersWrote();  // takes the version the values were loaded at
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    try {
        tellLoss_ = nullptr;  // whoever listened may be going too
        batchDepth_ = 0;      // a batch left open by an exception commits nothing more
        if (!sqlite3_get_autocommit(db_)) run(db_, "ROLLBACK");
        retryUnwritten();
        if (unkeptChanges() != 0) {
            log_.warn("Preferences: " + std::to_string(unkeptChanges()) +
                      " changed values could not be stored before the game ended (" +
                      sqlite3_errmsg(db_) + ")");
        }
    } catch (...) {  // nothing more can be done while closing
    }
    sqlite3_finalize(dataVersion_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
}

bool SqlitePreferenceStore::othersWrote() {
    const int rc = sqlite3_step(dataVersion_);
    const sqlite3_int64 version = rc == SQLITE_ROW ? sqlite3_column_int64(dataVersion_, 0) : -1;
    sqlite3_reset(dataVersion_);
    // When the version cannot be read, the write goes ahead: a needless write beats a lost one.
    const bool changed = version < 0 || version != seenDataVersion_;
    seenDataVersion_ = version;
    return changed;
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

bool SqlitePreferenceStore::unchanged(const std::string& key, const Value& value) {
    auto it = values_.find(key);
    if (it == values_.end() || it->second != value) return false;
    // Unchanged here; but another copy of the game may have stored something else since, and
    // then what this copy remembers is out of date for every key.
    if (!othersWrote()) return true;
    reloadValues();
    it = values_.find(key);
    return it != values_.end() && it->second == value;
}

void SqlitePreferenceStore::reloadValues() {
    Attempt fresh;
    if (run(db_, kLoad, [&](sqlite3_stmt* s) { loadRow(s, fresh); }) != SQLITE_OK) return;
    // What this copy changed and the file does not hold yet stays as this copy has it.
    auto keepOwn = [&](const std::string& key) {
        const auto own = values_.find(key);
        if (own != values_.end())
            fresh.values[key] = own->second;
        else
            fresh.values.erase(key);
    };
    for (const auto& key : unwritten_) keepOwn(key);
    for (const auto& key : unremoved_) keepOwn(key);
    for (const auto& key : batchKeys_) keepOwn(key);
    values_ = std::move(fresh.values);
}

void SqlitePreferenceStore::setInt(const std::string& key, int32_t value) {
    if (unchanged(key, Value(value))) return;
    values_[key] = value;
    persist(key);
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
    if (unchanged(key, Value(value))) return;
    values_[key] = value;
    persist(key);
}

void SqlitePreferenceStore::deleteKey(const std::string& key) {
    if (values_.erase(key) == 0) return;
    persist(key);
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

void SqlitePreferenceStore::beginBatch() {
    if (batchDepth_++ > 0) return;
    batchBroken_ = false;
    batchKeys_.clear();
    if (run(db_, "BEGIN IMMEDIATE") != SQLITE_OK) batchBroken_ = true;
}

void SqlitePreferenceStore::commitBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (!batchBroken_ && run(db_, "COMMIT") != SQLITE_OK) batchBroken_ = true;
    const std::string why = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) run(db_, "ROLLBACK");
    std::unordered_set<std::string> written;
    written.swap(batchKeys_);
    if (batchBroken_) {
        // None of the batch is stored: all of it waits to be written together with the rest.
        for (const auto& key : written) markUnkept(key);
        noteLoss(std::to_string(written.size()) + " changes made together", why);
        return;
    }
    for (const auto& key : written) {
        unwritten_.erase(key);
        unremoved_.erase(key);
    }
    retryUnwritten();
}

void SqlitePreferenceStore::onLoss(LossListener tell) {
    tellLoss_ = std::move(tell);
    if (tellLoss_ && !lossReason_.empty() && !lossTold_) {
        lossTold_ = true;
        tellLoss_(lossReason_);
    }
}

size_t SqlitePreferenceStore::unkeptChanges() const {
    return unwritten_.size() + unremoved_.size();
}

int SqlitePreferenceStore::write(const std::string& key) {
    const auto it = values_.find(key);
    sqlite3_stmt* stmt = it == values_.end() ? remove_ : upsert_;
    sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (it != values_.end()) {
        if (const auto* i = std::get_if<int32_t>(&it->second)) {
            sqlite3_bind_int(stmt, 2, kKindInt);
            sqlite3_bind_int(stmt, 3, *i);
            sqlite3_bind_null(stmt, 4);
        } else {
            const auto& text = std::get<std::string>(it->second);
            sqlite3_bind_int(stmt, 2, kKindText);
            sqlite3_bind_null(stmt, 3);
            sqlite3_bind_text64(stmt, 4, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqlitePreferenceStore::markUnkept(const std::string& key) {
    if (values_.count(key) != 0) {
        unwritten_.insert(key);
        unremoved_.erase(key);
    } else {
        unremoved_.insert(key);
        unwritten_.erase(key);
    }
}

void SqlitePreferenceStore::persist(const std::string& key) {
    if (batchDepth_ > 0) {
        batchKeys_.insert(key);
        if (batchBroken_) return;  // the batch is lost as a whole and retried as one
        if (write(key) != SQLITE_OK) {
            // SQLite may have ended the transaction itself; the rest of the batch waits.
            batchBroken_ = true;
            if (!sqlite3_get_autocommit(db_)) run(db_, "ROLLBACK");
        }
        return;
    }
    if (unkeptChanges() != 0) {
        // Earlier changes wait: this one goes with them, all in one commit, so that storage
        // never holds a later value without an earlier one.
        markUnkept(key);
        retryUnwritten();
        return;
    }
    if (write(key) == SQLITE_OK) return;
    // The game goes on with the value in memory; later changes, save() and closing the store
    // try again.
    markUnkept(key);
    noteLoss("\"" + log::excerpt(key) + "\"", sqlite3_errmsg(db_));
}

void SqlitePreferenceStore::noteLoss(const std::string& what, const std::string& why) {
    if (!losing_) {  // once until the changes are stored again, not once a change
        losing_ = true;
        log_.warn("Preferences: could not store " + what + " (" + why +
                  "); keeping changes in memory and retrying with every change and on save");
    }
    if (!lossReason_.empty()) return;  // the player is told once a run
    lossReason_ = "Progress cannot be saved right now (" + why +
                  "). The game tries again with every change; until then this game's progress "
                  "lasts until you close it.";
    if (tellLoss_ && !lossTold_) {
        lossTold_ = true;
        tellLoss_(lossReason_);
    }
}

void SqlitePreferenceStore::retryUnwritten() {
    if (batchDepth_ > 0 || unkeptChanges() == 0) return;
    // Everything waiting goes in one transaction: a completed board stored in one batch is
    // stored whole or not at all on a retry too.
    const size_t waiting = unkeptChanges();
    int rc = run(db_, "BEGIN IMMEDIATE");
    for (auto it = unremoved_.begin(); rc == SQLITE_OK && it != unremoved_.end(); ++it)
        rc = write(*it);
    for (auto it = unwritten_.begin(); rc == SQLITE_OK && it != unwritten_.end(); ++it)
        rc = write(*it);
    if (rc == SQLITE_OK) rc = run(db_, "COMMIT");
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(db_)) run(db_, "ROLLBACK");
        noteLoss(std::to_string(waiting) + " changed values", sqlite3_errmsg(db_));
        return;
    }
    unwritten_.clear();
    unremoved_.clear();
    losing_ = false;
    log_.write("Preferences: stored " + std::to_string(waiting) +
               " values whose first write had failed");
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
