#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's key-value store: int, float and string entries under text keys, one entry per key.
// Reads come from memory; every change is committed to SQLite before the call returns, so a killed
// process loses nothing a set call had returned from. Main thread only.
class Prefs {
  public:
    // Opens or creates the store at `path` (creating its folder); ":memory:" keeps it in memory only.
    // Never throws. A file that is no database, or is corrupt, is reported, set aside as
    // "<path>.damaged-<N>" and replaced by an empty store. A file that cannot be opened or written now
    // (full disk, read-only folder, a log it cannot open) stays where it is: the store then lives in
    // memory for this run, starting from what could be read, and the next run tries the file again.
    // A key whose value the game cannot hold is skipped with a warning; the rest loads.
    static std::unique_ptr<Prefs> open(const std::string& path);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int get_int(const std::string& key, int default_value = 0) const;
    float get_float(const std::string& key, float default_value = 0.0f) const;
    std::string get_string(const std::string& key, const std::string& default_value = "") const;
    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);
    bool has_key(const std::string& key) const;
    void delete_key(const std::string& key);
    void delete_all();
    // Writes already go through; this retries any that failed earlier (disk full, read-only).
    void save();
    // Every change made inside `changes` reaches the file in one transaction: a killed process or a full
    // disk leaves all of them or none. For coins that change together with an unlock or a reward.
    // Observers are told of each change as it is made; calls may nest (the outermost one commits).
    void write_together(const std::function<void()>& changes);

    // Setting a key with another type replaces its entry; reading it as another type gives the default.
    enum class Type { Int, Float, String };
    struct Entry {
        Type type;
        int i;
        float f;
        std::string s;
        bool operator==(const Entry&) const = default;
    };
    std::optional<Entry> entry(const std::string& key) const;
    std::vector<std::string> keys() const;  // sorted

    // Called after every set (even one that could not be saved: the value holds for this run) and after
    // every removal of an existing entry, with nullopt for a removal.
    using Observer = std::function<void(const std::string& key, const std::optional<Entry>& value)>;
    int add_observer(Observer o);
    void remove_observer(int id);

    // The store the game's code uses. Never null: without a set store it is a built-in in-memory one.
    static Prefs& current();
    static void set_current(Prefs* prefs);  // nullptr restores the built-in store

    // The file behind the store, or ":memory:" when it lives in memory only.
    const std::string& path() const;

  private:
    struct StatementCloser {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;
    struct Registered {
        int id;
        Observer observer;
    };

    Prefs() = default;
    void put(const std::string& key, Entry value);
    void commit(const std::string& key);
    // Writes these keys' cached state in one transaction; on failure none of them is written.
    bool persist_all(const std::set<std::string>& keys);
    bool persist(const std::string& key);
    bool persist_clear(const std::vector<std::string>& removed);
    void report_write_failure(const std::string& what);
    void notify(const std::string& key, const std::optional<Entry>& value);

    std::string path_ = ":memory:";
    sqlite3* db_ = nullptr;
    Statement upsert_;
    Statement remove_;
    Statement clear_;
    Statement begin_;
    Statement end_;
    Statement rollback_;
    std::unordered_map<std::string, Entry> cache_;
    // Keys whose saved state may differ from the cache after a failed write.
    std::set<std::string> unsaved_;
    // Keys changed inside write_together, committed when the outermost call ends.
    std::set<std::string> together_;
    int together_depth_ = 0;
    std::string write_error_;
    std::vector<Registered> observers_;
    int next_observer_id_ = 1;
};

}  // namespace engine
