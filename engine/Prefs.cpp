/*
 * Keeps the keys in a memory cache and mirrors each change to one SQLite table. Opening checks the
 * file, loads its rows into the cache and prepares the write statements; if no usable store comes
 * out of that, db_ stays null and the cache works alone. Getters read only the cache. A setter
 * changes the cache first, then writes the key's cached state, then tells the observers. Keys
 * whose write failed wait in unsaved_ and go along with the next commit, save or outermost
 * write_together.
 */
#include "engine/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// open() returns on this name before any SQLite call. It equals the initial path_, which stays in
// place whenever no file is attached.
constexpr const char* kMemory = ":memory:";

// Compared word for word with the file's schema: anything else in the file is not ours to overwrite.
// SQLite keeps a NaN as NULL, so NULL reads back as a NaN float.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "value CHECK (typeof(value) IN ('integer', 'real', 'text', 'null'))) WITHOUT ROWID";

// Files SQLite keeps beside the store; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// How long SQLite keeps retrying a lock held by another connection before it gives SQLITE_BUSY;
// the calling thread waits that long.
constexpr int kBusyTimeoutMs = 250;

// Not owned. The destructor clears it when the store it points to goes away.
Prefs* g_current = nullptr;

// sqlite3_close_v2 accepts a null handle and, while statements are still open, puts the real close
// off until the last one is finalized.
struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

using LocalStatement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Damaged makes open() move the file away and start an empty one; Unavailable leaves the file
// alone and keeps the keys in memory.
enum class Fault { None, Damaged, Unavailable };

// The outcome of one attempt to open a store. db is set only after every row was read; a
// default-made value means no fault and no entries.
struct Opened {
    Connection db;
    std::unordered_map<std::string, Prefs::Entry> entries;
    Fault fault = Fault::None;
    std::string reason;
    // Keys left out because the game cannot hold their value, with why.
    std::vector<std::string> skipped;
};

// Looks at a link itself, not its target, so a dangling link still counts as present and its name
// is not reused. A failed lookup gives false.
bool is_present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool is_regular(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Only SQLite's own verdict on the file's bytes sets a file aside. Anything else (a full disk, a read-only
// folder, a log it cannot open, a busy file) says nothing about the file, which must stay where it is.
Opened failure(int rc, const std::string& path, std::string reason) {
    Opened result;
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    bool bad_bytes = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    // A path that is no regular file, such as a folder, is Unavailable whatever the code, so it is
    // not renamed.
    result.fault = bad_bytes && is_regular(path) ? Fault::Damaged : Fault::Unavailable;
    result.reason = std::move(reason);
    return result;
}

// Call it straight after the failing call and before the connection closes: the next SQLite call
// on it may replace the message.
Opened failure(sqlite3* db, int rc, const std::string& path) {
    return failure(rc, path, sqlite3_errmsg(db));
}

// For verdicts reached by our own checks, where SQLite returned no error code to classify.
Opened damaged(std::string reason) {
    Opened result;
    result.fault = Fault::Damaged;
    result.reason = std::move(reason);
    return result;
}

std::string column_string(sqlite3_stmt* statement, int column) {
    // The text call must come before the byte count, as it may convert the value to UTF-8. Using
    // the count keeps text with embedded zero bytes whole; a NULL column gives an empty string.
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// Steps a statement that returns rows of text; the rows go to `rows`.
int run_text_query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Owned before the result is checked, so every return finalizes it; after a failed prepare raw
    // is null, which sqlite3_finalize ignores.
    LocalStatement statement(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        rows.push_back(column_string(raw, 0));
    // SQLITE_DONE is the normal end of the rows, turned into SQLITE_OK so that callers test one
    // value.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Takes over the connection. On failure it is closed on return, after the statement, because
// locals are destroyed before parameters.
Opened load_entries(Connection db, const std::string& path) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db.get(), "SELECT key, value FROM prefs", -1, &raw, nullptr);
    LocalStatement statement(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return failure(db.get(), rc, path);
    Opened result;
    // One odd row costs that key only: the rest of the child's progress still loads.
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        // The column's text affinity turns numbers into text but leaves a blob as it is, so the
        // type is still checked.
        if (sqlite3_column_type(raw, 0) != SQLITE_TEXT) {
            result.skipped.push_back("a key that is not text");
            continue;
        }
        std::string key = column_string(raw, 0);
        // The fields a type does not use keep the same zero values as in the setters, so the
        // member-wise comparison of a loaded and a set entry holds.
        Prefs::Entry entry{Prefs::Type::Int, 0, 0.0f, ""};
        switch (sqlite3_column_type(raw, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 value = sqlite3_column_int64(raw, 1);
                // SQLite integers have 64 bits: 3000000000 is skipped here instead of being cut
                // down to another number.
                if (value < INT_MIN || value > INT_MAX) {
                    result.skipped.push_back("key \"" + key + "\" (" + std::to_string(value) +
                                             " is out of the range of a whole number)");
                    continue;
                }
                entry.i = static_cast<int>(value);
                break;
            }
            case SQLITE_FLOAT: {
                double value = sqlite3_column_double(raw, 1);
                // 1e300 is finite but beyond the float range, so it is skipped. An infinity passes
                // and stays an infinity.
                if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
                    result.skipped.push_back("key \"" + key + "\" (" + std::to_string(value) +
                                             " is out of the range of a number)");
                    continue;
                }
                entry.type = Prefs::Type::Float;
                entry.f = static_cast<float>(value);
                break;
            }
            case SQLITE_NULL:
                entry.type = Prefs::Type::Float;
                entry.f = std::numeric_limits<float>::quiet_NaN();
                break;
            case SQLITE_TEXT:
                entry.type = Prefs::Type::String;
                entry.s = column_string(raw, 1);
                break;
            default:
                result.skipped.push_back("key \"" + key + "\" (a value of an unknown kind)");
                // Continues the row loop, not the switch, so no entry is inserted for this key.
                continue;
        }
        result.entries.insert_or_assign(std::move(key), std::move(entry));
    }
    // An error halfway drops the rows read so far: the caller gets a fault and no entries, not a
    // partial store.
    if (rc != SQLITE_DONE) return failure(db.get(), rc, path);
    result.db = std::move(db);
    return result;
}

// Runs the integrity check and compares the schema; sets `fresh` for a file with no tables yet.
std::optional<Opened> check_file(sqlite3* raw, const std::string& path, bool& fresh) {
    // Opening does not read the file's content yet, so a file that is no database first shows up
    // here, as an error code. Damage inside a database comes back as a row of text instead of the
    // single "ok".
    std::vector<std::string> check;
    int rc = run_text_query(raw, "PRAGMA quick_check(1)", check);
    if (rc != SQLITE_OK) return failure(raw, rc, path);
    if (check.size() != 1 || check[0] != "ok") {
        return damaged("integrity check failed: " + (check.empty() ? std::string("no answer") : check[0]));
    }
    std::vector<std::string> schema;
    rc = run_text_query(raw, "SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_schema",
                        schema);
    if (rc != SQLITE_OK) return failure(raw, rc, path);
    fresh = schema.empty();
    // A store made here has exactly one schema row, the kind and name followed by the CREATE text.
    // One added index or table makes two rows, and the file is refused.
    if (!fresh && (schema.size() != 1 || schema[0] != std::string("table prefs ") + kCreateTable)) {
        return damaged("it is not a key store of this game");
    }
    return std::nullopt;
}

// The order matters: the file is checked first, and only then are its journal mode changed, its
// table created and its rows loaded, so a foreign or damaged file is refused before any of these
// statements runs.
Opened open_file(const std::string& path) {
    // A name starting with "file:" could be taken as a URI; "./" keeps it a plain file name.
    std::string name = path.rfind("file:", 0) == 0 ? "./" + path : path;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open usually still yields a handle that must be closed. Without one there is no
    // connection to ask, so the message comes from the code alone.
    Connection db(raw);
    if (rc != SQLITE_OK) return failure(rc, path, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file is known to be sound, closing must not fold a write-ahead log into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    bool fresh = false;
    if (auto problem = check_file(raw, path, fresh)) return std::move(*problem);

    // Write-ahead log with normal sync: a commit is in the log file when the call returns, which a killed
    // process cannot undo. A read-only file keeps its mode; its writes fail and are reported.
    sqlite3_exec(raw, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (fresh) {
        // SQLite keeps this text in the schema, where check_file() compares it at the next start;
        // a changed kCreateTable would make existing stores count as damaged.
        rc = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failure(raw, rc, path);
    }

    Opened result = load_entries(std::move(db), path);
    // The file is sound, so closing may fold the log in again. After a failed load the connection
    // is already closed and raw must not be used, hence result.db.
    if (result.db) sqlite3_db_config(result.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return result;
}

// Moves the store and its companions to the first free "<path>.damaged-<N>"; returns that name,
// or nullopt with `error` set.
std::optional<std::string> set_aside(const std::string& path, std::string& error) {
    // Tries 1, 2, 3 and so on. With "<path>.damaged-1-wal" present but no "<path>.damaged-1",
    // number 1 is still taken, since a companion would be overwritten.
    for (int n = 1;; ++n) {
        std::string target = path + ".damaged-" + std::to_string(n);
        bool taken = is_present(target) || std::any_of(std::begin(kCompanions), std::end(kCompanions),
                                                       [&](const char* s) { return is_present(target + s); });
        if (taken) continue;
        std::error_code ec;
        // The store moves first; once ec holds an error, no further rename runs and that error is
        // reported.
        fs::rename(path, target, ec);
        // A log left behind would be replayed into the fresh store.
        for (const char* s : kCompanions) {
            if (!ec && is_present(path + s)) fs::rename(path + s, target + s, ec);
        }
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        return target;
    }
}

// "file:" address of a path, for opening with URI parameters.
std::string file_uri(const std::string& path) {
    std::error_code ec;
    std::string absolute = fs::absolute(path, ec).string();
    if (ec) absolute = path;
    std::string uri = "file:";
    const char* hex = "0123456789ABCDEF";
    // Bytes with a meaning in a URI must be escaped, or a '?' in a folder name would start the
    // parameters. '?' is 0x3F: the high half gives '3', the low half 'F', so "%3F". The unsigned
    // type keeps bytes above 127 valid for isalnum and the shifts.
    for (unsigned char c : absolute) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

// What a store file that cannot be used now still holds, read without writing anything beside it.
// Without a write-ahead log (or with an empty one) the file alone is the whole store and can be read as
// unchanging, which needs no lock or shared-memory file (a read-only folder or a full disk allows neither).
Opened read_saved(const std::string& path) {
    // With no file there is nothing to read, which is no fault: the result is empty.
    if (!is_regular(path)) return {};
    auto attempt = [&](const std::string& name, int flags) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | flags, nullptr);
        Connection db(raw);
        if (rc != SQLITE_OK) return failure(rc, path, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        bool fresh = false;
        if (auto problem = check_file(raw, path, fresh)) return std::move(*problem);
        // A file without tables has no prefs table to select from; it counts as read, with no
        // keys.
        if (fresh) return Opened{};
        return load_entries(std::move(db), path);
    };
    std::string name = path.rfind("file:", 0) == 0 ? "./" + path : path;
    // The ordinary read-only open comes first because it takes a write-ahead log into account; the
    // immutable one ignores the log and would miss commits still in it.
    Opened read = attempt(name, 0);
    std::error_code ec;
    bool log_empty = !is_present(path + "-wal") ||
                     (is_regular(path + "-wal") && fs::file_size(path + "-wal", ec) == 0 && !ec);
    if (read.fault != Fault::None && log_empty)
        read = attempt(file_uri(path) + "?immutable=1", SQLITE_OPEN_URI);
    // May still carry a fault; its entries are then empty and the store starts with no keys.
    return read;
}

void log_skipped(const std::string& path, const std::vector<std::string>& skipped) {
    for (const auto& what : skipped)
        log_warning("Prefs: store " + path + ": skipped " + what + "; it reads as not set");
}

}  // namespace

// Defined here because the header only forward-declares the SQLite types.
void Prefs::StatementCloser::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// Every path returns a store, not null. The early returns leave db_ null, which makes
// persist_all() and persist_clear() report success without writing.
std::unique_ptr<Prefs> Prefs::open(const std::string& path) {
    std::unique_ptr<Prefs> prefs(new Prefs());
    if (path == kMemory) return prefs;
    if (path.empty()) {
        log_error("Prefs: no store file given; keys are kept in memory for this run");
        return prefs;
    }
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    // A folder that cannot be made shows up as a store that cannot be opened.
    if (!folder.empty()) fs::create_directories(folder, ec);

    Opened opened = open_file(path);
    // open_file() has closed its connection by now, so the rename does not pull the file from
    // under it.
    if (opened.fault == Fault::Damaged) {
        std::string error;
        std::optional<std::string> aside = set_aside(path, error);
        if (!aside) {
            log_error("Prefs: store " + path + " is damaged or unreadable (" + opened.reason +
                      ") and could not be set aside (" + error + "); keys are kept in memory for this run");
            return prefs;
        }
        log_error("Prefs: store " + path + " is damaged or unreadable (" + opened.reason +
                  "); set aside as " + *aside + " and replaced by an empty store");
        opened = open_file(path);
    }
    // Reached when the first attempt found the file unavailable, or when the new file after a
    // set-aside failed as well.
    if (opened.fault != Fault::None) {
        Opened saved = read_saved(path);
        bool kept = is_regular(path);
        log_error("Prefs: cannot open store " + path + " (" + opened.reason +
                  "); keys are kept in memory for this run" +
                  (kept ? ", starting from the " + std::to_string(saved.entries.size()) +
                              " keys read from the file, which stays as it is for the next run"
                        : std::string()));
        log_skipped(path, saved.skipped);
        prefs->cache_ = std::move(saved.entries);
        return prefs;
    }

    log_skipped(path, opened.skipped);
    prefs->cache_ = std::move(opened.entries);
    // A borrowed pointer: opened still owns the connection, so the return on a failed prepare
    // closes it.
    sqlite3* db = opened.db.get();
    auto prepare = [db](const char* sql, Statement& out) {
        sqlite3_stmt* raw = nullptr;
        // The persistent flag tells SQLite that the statement will be kept and reused for long.
        int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        return rc == SQLITE_OK;
    };
    // Stops at the first statement that fails, so the message logged below belongs to it. BEGIN
    // IMMEDIATE asks for the write lock at once, so a busy file shows before any key is written.
    bool prepared =
        prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2",
                prefs->upsert_) &&
        prepare("DELETE FROM prefs WHERE key = ?1", prefs->remove_) &&
        prepare("DELETE FROM prefs", prefs->clear_) && prepare("BEGIN IMMEDIATE", prefs->begin_) &&
        prepare("COMMIT", prefs->end_) && prepare("ROLLBACK", prefs->rollback_);
    if (!prepared) {
        log_error("Prefs: cannot use store " + path + " (" + sqlite3_errmsg(db) +
                  "); its keys are kept in memory for this run");
        // Finalizes those that were prepared before opened closes the connection. The loaded cache
        // stays, so the saved keys are still readable.
        prefs->upsert_.reset();
        prefs->remove_.reset();
        prefs->clear_.reset();
        prefs->begin_.reset();
        prefs->end_.reset();
        prefs->rollback_.reset();
        return prefs;
    }
    // Ownership passes to the store only now, when nothing further can fail.
    prefs->db_ = opened.db.release();
    prefs->path_ = path;
    return prefs;
}

Prefs::~Prefs() {
    if (g_current == this) g_current = nullptr;
    // The last try for failed writes; it needs the statements and the connection, so it comes
    // before they are released.
    save();
    // Members are destroyed after this body, too late for the close below, which would then be put
    // off until they were finalized.
    upsert_.reset();
    remove_.reset();
    clear_.reset();
    begin_.reset();
    end_.reset();
    rollback_.reset();
    if (db_) sqlite3_close_v2(db_);
}

int Prefs::get_int(const std::string& key, int default_value) const {
    auto it = cache_.find(key);
    // Types are not converted: a key set as the float 1.0 gives the default here.
    return it != cache_.end() && it->second.type == Type::Int ? it->second.i : default_value;
}

float Prefs::get_float(const std::string& key, float default_value) const {
    auto it = cache_.find(key);
    return it != cache_.end() && it->second.type == Type::Float ? it->second.f : default_value;
}

std::string Prefs::get_string(const std::string& key, const std::string& default_value) const {
    auto it = cache_.find(key);
    return it != cache_.end() && it->second.type == Type::String ? it->second.s : default_value;
}

void Prefs::set_int(const std::string& key, int value) {
    put(key, Entry{Type::Int, value, 0.0f, ""});
}

void Prefs::set_float(const std::string& key, float value) {
    put(key, Entry{Type::Float, 0, value, ""});
}

void Prefs::set_string(const std::string& key, const std::string& value) {
    put(key, Entry{Type::String, 0, 0.0f, value});
}

bool Prefs::has_key(const std::string& key) const {
    return cache_.count(key) != 0;
}

void Prefs::delete_key(const std::string& key) {
    // An absent key causes no write and no notice. Otherwise the cache entry goes first, since
    // commit() derives the deletion from its absence.
    if (cache_.erase(key) == 0) return;
    commit(key);
    notify(key, std::nullopt);
}

void Prefs::delete_all() {
    // Taken before the cache is emptied: the names are needed for the pending set and for the
    // observers.
    std::vector<std::string> removed = keys();
    cache_.clear();
    if (together_depth_ > 0) {
        together_.insert(removed.begin(), removed.end());
    } else if (!persist_clear(removed)) {
        report_write_failure("the removal of all keys");
    }
    for (const auto& key : removed)
        notify(key, std::nullopt);
}

void Prefs::save() {
    if (unsaved_.empty()) return;
    // Retried as one: keys that failed together in write_together must not land one by one.
    std::set<std::string> retry = unsaved_;
    // Passes the copy because persist() erases from unsaved_ while persist_all() walks its keys.
    if (!persist_all(retry)) report_write_failure(std::to_string(unsaved_.size()) + " unsaved keys");
}

void Prefs::write_together(const std::function<void()>& changes) {
    // Commits from a destructor, so changes already in the cache are also written when the
    // callback throws. A nested call takes the depth from 2 to 1 and returns; the outer one takes
    // it to 0 and writes.
    struct Depth {
        Prefs& prefs;
        ~Depth() {
            if (--prefs.together_depth_ > 0) return;
            std::set<std::string> keys;
            keys.swap(prefs.together_);
            keys.insert(prefs.unsaved_.begin(), prefs.unsaved_.end());
            if (!prefs.persist_all(keys)) {
                prefs.report_write_failure(std::to_string(keys.size()) + " keys written together");
            }
        }
    };
    ++together_depth_;
    Depth depth{*this};
    changes();
}

std::optional<Prefs::Entry> Prefs::entry(const std::string& key) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Prefs::keys() const {
    std::vector<std::string> result;
    result.reserve(cache_.size());
    for (const auto& [key, value] : cache_)
        result.push_back(key);
    std::sort(result.begin(), result.end());
    return result;
}

int Prefs::add_observer(Observer o) {
    // Ids count up and are not reused, so a stale id cannot remove a later observer.
    int id = next_observer_id_++;
    observers_.push_back({id, std::move(o)});
    return id;
}

void Prefs::remove_observer(int id) {
    std::erase_if(observers_, [id](const Registered& r) { return r.id == id; });
}

Prefs& Prefs::current() {
    // Made on the first call, whether or not a store is set, and kept until the program ends.
    static std::unique_ptr<Prefs> built_in = open(kMemory);
    return g_current ? *g_current : *built_in;
}

void Prefs::set_current(Prefs* prefs) {
    g_current = prefs;
}

const std::string& Prefs::path() const {
    return path_;
}

void Prefs::put(const std::string& key, Entry value) {
    // The cache must change before commit(), which writes what it finds there.
    cache_.insert_or_assign(key, std::move(value));
    commit(key);
    // Observers get a copy, so one that sets the same key again does not alter what the others are
    // handed.
    notify(key, cache_.at(key));
}

void Prefs::commit(const std::string& key) {
    if (together_depth_ > 0) {
        // Only the name is collected: a key set to 5 and then to 8 is written once, as 8.
        together_.insert(key);
        return;
    }
    // Writes that failed earlier go with this one, in one transaction, once the file takes writes again.
    std::set<std::string> keys = unsaved_;
    keys.insert(key);
    if (!persist_all(keys)) {
        report_write_failure((has_key(key) ? "key \"" : "the removal of key \"") + key + "\"");
    }
}

bool Prefs::persist_all(const std::set<std::string>& keys) {
    if (!db_ || keys.empty()) return true;
    // A single statement is its own transaction and needs no BEGIN and COMMIT.
    if (keys.size() == 1) return persist(*keys.begin());
    auto run = [this](Statement& statement) {
        bool ok = sqlite3_step(statement.get()) == SQLITE_DONE;
        // Read before the reset, and kept because later SQLite calls replace the message.
        if (!ok) write_error_ = sqlite3_errmsg(db_);
        sqlite3_reset(statement.get());
        return ok;
    };
    bool ok = run(begin_);
    for (auto it = keys.begin(); ok && it != keys.end(); ++it)
        ok = persist(*it);
    if (ok) ok = run(end_);
    if (!ok) {
        // A failing rollback would overwrite the message of the real cause, so that one is saved
        // and restored.
        std::string error = write_error_;
        // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself, as it
        // can on a full disk; a ROLLBACK would then be an error.
        if (!sqlite3_get_autocommit(db_)) run(rollback_);
        write_error_ = error;
        // With a, b and c where c fails, persist() has already taken a and b out of unsaved_, yet
        // the rollback undid their writes, so all three go back in.
        unsaved_.insert(keys.begin(), keys.end());
    }
    return ok;
}

// Writes the cached state of `key` (its entry, or its absence) to the file.
bool Prefs::persist(const std::string& key) {
    if (!db_) return true;
    auto it = cache_.find(key);
    sqlite3_stmt* statement = it != cache_.end() ? upsert_.get() : remove_.get();
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy; key and cache entry
    // outlive the step, and the bindings are cleared after it.
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (it != cache_.end()) {
        const Entry& e = it->second;
        switch (e.type) {
            case Type::Int:
                sqlite3_bind_int(statement, 2, e.i);
                break;
            case Type::Float:
                sqlite3_bind_double(statement, 2, e.f);
                break;
            case Type::String:
                sqlite3_bind_text64(statement, 2, e.s.data(), e.s.size(), SQLITE_STATIC, SQLITE_UTF8);
                break;
        }
    }
    // Deleting a key that has no row also ends in SQLITE_DONE, so it counts as saved.
    bool ok = sqlite3_step(statement) == SQLITE_DONE;
    if (!ok) write_error_ = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (ok) {
        unsaved_.erase(key);
    } else {
        unsaved_.insert(key);
    }
    return ok;
}

bool Prefs::persist_clear(const std::vector<std::string>& removed) {
    if (!db_) return true;
    bool ok = sqlite3_step(clear_.get()) == SQLITE_DONE;
    if (!ok) write_error_ = sqlite3_errmsg(db_);
    sqlite3_reset(clear_.get());
    if (ok) {
        // File and cache are now both empty, so earlier failed writes no longer matter.
        unsaved_.clear();
    } else {
        unsaved_.insert(removed.begin(), removed.end());
    }
    return ok;
}

void Prefs::report_write_failure(const std::string& what) {
    log_error("Prefs: could not save " + what + " to " + path_ + " (" + write_error_ +
              "); the value holds for this run only");
}

void Prefs::notify(const std::string& key, const std::optional<Entry>& value) {
    // Observers may add or remove observers while we deliver.
    auto snapshot = observers_;
    // Walks the copy but asks the live list: an observer removed by an earlier one is not called,
    // and one added now waits for the next change.
    for (const auto& r : snapshot) {
        bool registered = std::any_of(observers_.begin(), observers_.end(),
                                      [&](const Registered& o) { return o.id == r.id; });
        if (registered) r.observer(key, value);
    }
}

}  // namespace engine
