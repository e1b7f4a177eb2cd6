/*
 * Exercises a key-value store kept in a SQLite file: what it reads back, what it tells observers,
 * when changes reach the file, and what it does when the file is damaged, locked or out of reach.
 * A shared fixture gives each file-based test its own temporary folder and collects logged errors
 * and warnings, so a test can check how often a problem is reported. Many tests write through one
 * store, destroy it to close the file, then open the same path again, because a store that is
 * still open could answer from memory.
 */
#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>

#include "engine/Log.h"
#include "tests/engine/FaultyVfs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Type = Prefs::Type;
using Entry = Prefs::Entry;

// The three builders fill the fields their type does not use with fixed neutral values, so two
// entries of the same type and value are alike field by field.
Entry int_entry(int v) {
    return {Type::Int, v, 0.0f, ""};
}
Entry float_entry(float v) {
    return {Type::Float, 0, v, ""};
}
Entry string_entry(std::string v) {
    return {Type::String, 0, 0.0f, std::move(v)};
}

// A file that is missing or cannot be opened reads as an empty string, not as an error.
std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the bytes are flushed and the file closed before the function
// returns. Existing content is cut off first.
void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string random_bytes(size_t n) {
    std::mt19937 rng(42);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rng());
    return bytes;
}

// Runs SQL on the file through a connection of its own, bypassing Prefs. The ASSERT leaves only
// this helper, so the calling test carries on even when the open fails.
void exec_sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The error text belongs to SQLite's allocator and must go back through sqlite3_free, which
    // accepts the null left by a successful call.
    sqlite3_free(error);
    sqlite3_close(db);
}

// A real store with enough keys to span many pages.
void write_big_store(const std::string& path) {
    // The store closes when it goes out of scope, so callers may cut or edit the file as soon as
    // this returns. The values alone come to 300 * 100 = 30000 bytes.
    auto prefs = Prefs::open(path);
    for (int i = 0; i < 300; ++i)
        prefs->set_string("key" + std::to_string(i), std::string(100, 'x'));
}

// Owns a temporary folder and a log sink for one test. Stores that are local to a test body are
// destroyed before TearDown, so what they log while closing is still collected and their folder
// still exists.
class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        // mkdtemp overwrites the X's in the string itself, so the folder's real name can be copied
        // to dir_ only after this call.
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dir_ = name;
        // The sink captures this fixture by pointer, so it has to be removed before the fixture is
        // gone, which TearDown does.
        sink_ = Log::add_sink([this](const LogEntry& e) {
            if (e.level == LogLevel::Error) errors_.push_back(e.text);
            if (e.level == LogLevel::Warning) warnings_.push_back(e.text);
        });
    }
    void TearDown() override {
        Log::remove_sink(sink_);
        fs::remove_all(dir_);
    }
    std::string file(const std::string& name = "prefs.db") const { return (dir_ / name).string(); }

    fs::path dir_;
    int sink_ = 0;
    // Collects over the whole test. Tests that loop over cases clear it when they need a count for
    // one case.
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

// The values under `keys` as another connection reads them from the file now ("-" for a missing key).
std::string in_file(const std::string& path, std::initializer_list<const char*> keys) {
    // A separate connection sees only committed data, so this tells apart what a store holds in
    // memory and what it has written. With three keys the result looks like "0 1 -".
    sqlite3* db = nullptr;
    std::string result;
    // Opened read-only so that looking at the file neither creates nor changes it. If the open
    // fails, the result stays empty, without even a "-".
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const char* key : keys) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
            sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
            // Anything other than a row counts as missing, so a failed read also shows as "-".
            bool found = sqlite3_step(statement) == SQLITE_ROW;
            result += (result.empty() ? "" : " ") +
                      (found ? std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))
                             : std::string("-"));
            // The column text belongs to the statement, so it is copied into the result before the
            // statement is finalized.
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(db);
    return result;
}

// Three ways for a key to be absent must look the same to a reader: no value under any type, the
// caller's default returned, and nothing logged as an error.
TEST_F(PrefsTest, MissingKeysReadTheDefault) {
    struct Case {
        const char* what;
        std::function<void(Prefs&)> prepare;
    };
    const Case cases[] = {
        {"never written", [](Prefs&) {}},
        {"deleted", [](Prefs& p) { p.set_int("k", 5), p.delete_key("k"); }},
        {"all deleted", [](Prefs& p) { p.set_string("k", "x"), p.delete_all(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a file named after it, so no case inherits keys from the one before.
        auto prefs = Prefs::open(file(std::string(c.what) + ".db"));
        c.prepare(*prefs);
        EXPECT_EQ(prefs->get_int("k"), 0);
        EXPECT_EQ(prefs->get_int("k", 7), 7);
        EXPECT_EQ(prefs->get_float("k"), 0.0f);
        EXPECT_EQ(prefs->get_float("k", 2.5f), 2.5f);
        EXPECT_EQ(prefs->get_string("k"), "");
        EXPECT_EQ(prefs->get_string("k", "none"), "none");
        EXPECT_FALSE(prefs->has_key("k"));
        // This is what separates a missing key from a stored zero, since get_int answers 0 for
        // both.
        EXPECT_EQ(prefs->entry("k"), std::nullopt);
        EXPECT_TRUE(prefs->keys().empty());
    }
    EXPECT_TRUE(errors_.empty());
}

// The steps run in order on one file and move the key "k" from int to string to float to int to
// float, so each step has to displace an entry of a different type.
TEST_F(PrefsTest, EachSetReplacesTheKeysOneEntryWhateverItsType) {
    struct Step {
        std::function<void(Prefs&)> set;
        Entry expected;
    };
    const Step steps[] = {
        {[](Prefs& p) { p.set_int("k", 3); }, int_entry(3)},
        {[](Prefs& p) { p.set_string("k", "three"); }, string_entry("three")},
        {[](Prefs& p) { p.set_float("k", 3.5f); }, float_entry(3.5f)},
        {[](Prefs& p) { p.set_int("k", -1); }, int_entry(-1)},
        {[](Prefs& p) { p.set_float("k", 0.0f); }, float_entry(0.0f)},
    };
    for (size_t n = 0; n < std::size(steps); ++n) {
        SCOPED_TRACE(n);
        // The temporary store lives until the end of this statement, so it is closed before the
        // file is opened again below.
        steps[n].set(*Prefs::open(file()));
        // Reopened, so a stale entry of another type left in the file would show.
        auto prefs = Prefs::open(file());
        const Entry& e = steps[n].expected;
        EXPECT_EQ(prefs->entry("k"), e);
        EXPECT_EQ(prefs->keys(), std::vector<std::string>{"k"});
        // A getter of the wrong type returns its default and converts nothing. After the first
        // step get_int gives 3, while get_float gives 9.5 and get_string gives "d". The last step
        // stores 0.0, which must come back as 0.0 and not as the default.
        EXPECT_EQ(prefs->get_int("k", 99), e.type == Type::Int ? e.i : 99);
        EXPECT_EQ(prefs->get_float("k", 9.5f), e.type == Type::Float ? e.f : 9.5f);
        EXPECT_EQ(prefs->get_string("k", "d"), e.type == Type::String ? e.s : "d");
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsTest, ReopenedStoreHoldsEveryValueExactly) {
    // Values at the edges of their types, text with multi-byte characters, and keys that look like
    // SQL. The string with a zero byte is built with an explicit length of 3, because a plain
    // literal would end at "a".
    const std::vector<std::pair<std::string, Entry>> values = {
        {"TotalCoins", int_entry(1250)},
        {"int min", int_entry(INT_MIN)},
        {"int max", int_entry(INT_MAX)},
        {"volume", float_entry(0.1f)},
        {"tiny", float_entry(std::numeric_limits<float>::denorm_min())},
        {"minus infinity", float_entry(-std::numeric_limits<float>::infinity())},
        {"name", string_entry("Zo\xc3\xab \xf0\x9f\xa6\xb7")},
        {"empty", string_entry("")},
        {"with nul", string_entry(std::string("a\0b", 3))},
        {"'; DROP TABLE prefs; --", string_entry("x')--")},
        {"", int_entry(4)},
    };
    {
        // Neither folder exists in the fresh temporary directory, so opening the store has to
        // create both.
        auto prefs = Prefs::open(file("nested/folder/prefs.db"));
        for (const auto& [key, e] : values) {
            if (e.type == Type::Int) prefs->set_int(key, e.i);
            if (e.type == Type::Float) prefs->set_float(key, e.f);
            if (e.type == Type::String) prefs->set_string(key, e.s);
        }
        // NaN is unequal to itself, so it stays out of the list that is checked with == and is
        // tested with isnan instead.
        prefs->set_float("not a number", std::numeric_limits<float>::quiet_NaN());
        // Written and deleted in the same run. The key is not among the expected ones, so a row
        // left behind would fail the comparison of keys() below.
        prefs->set_int("gone", 1);
        prefs->delete_key("gone");
    }
    auto prefs = Prefs::open(file("nested/folder/prefs.db"));
    EXPECT_EQ(prefs->path(), file("nested/folder/prefs.db"));
    std::vector<std::string> expected_keys = {"not a number"};
    for (const auto& [key, e] : values) {
        EXPECT_EQ(prefs->entry(key), e) << key;
        expected_keys.push_back(key);
    }
    EXPECT_TRUE(std::isnan(prefs->get_float("not a number")));
    // keys() has to come back in plain string order, where capitals sort before small letters:
    // "TotalCoins" comes before "int max".
    std::sort(expected_keys.begin(), expected_keys.end());
    EXPECT_EQ(prefs->keys(), expected_keys);

    prefs->delete_all();
    // Closes the store first, so the next open shows that delete_all reached the file and not just
    // memory.
    prefs.reset();
    EXPECT_TRUE(Prefs::open(file("nested/folder/prefs.db"))->keys().empty());
    EXPECT_TRUE(errors_.empty());
}

// An observer gets the key with its new entry, or with nullopt after a deletion. It runs once the
// store has changed, so it may read the store and find the value it was given.
TEST_F(PrefsTest, ObserversSeeEachChangeAfterItIsMade) {
    auto prefs = Prefs::open(file());
    // Set before the observer exists, so this write is not seen. The key turns up later, when
    // delete_all removes it.
    prefs->set_int("old", 1);
    std::vector<std::pair<std::string, std::optional<Entry>>> seen;
    int id = prefs->add_observer([&](const std::string& key, const std::optional<Entry>& value) {
        seen.emplace_back(key, value);
        EXPECT_EQ(prefs->entry(key), value) << "the store already holds the change";
    });
    prefs->set_int("a", 1);
    prefs->set_string("a", "x");
    prefs->set_float("b", 2.0f);
    // Deleting a key that is not there changes nothing and therefore notifies nobody.
    prefs->delete_key("missing");
    prefs->delete_key("a");
    // Gives one notification for each key still present. "a" is already gone, so only "b" and
    // "old" follow, in key order.
    prefs->delete_all();
    prefs->remove_observer(id);
    prefs->set_int("after", 4);

    const std::vector<std::pair<std::string, std::optional<Entry>>> expected = {
        {"a", int_entry(1)}, {"a", string_entry("x")}, {"b", float_entry(2.0f)},
        {"a", std::nullopt}, {"b", std::nullopt},      {"old", std::nullopt},
    };
    EXPECT_EQ(seen, expected);
}

// Removing observers from inside a callback must take effect at once, even for one whose turn in
// the same notification is still to come. The zero count also needs observers to be called in the
// order they were added.
TEST_F(PrefsTest, ObserverRemovedDuringANotificationIsNotCalled) {
    auto prefs = Prefs::open(":memory:");
    int calls = 0;
    int second = 0;
    // The ids are captured by reference because neither is known yet when the lambda is made. Both
    // are set before the first change triggers it.
    int first = prefs->add_observer([&](const std::string&, const std::optional<Entry>&) {
        prefs->remove_observer(first);
        prefs->remove_observer(second);
    });
    second = prefs->add_observer([&](const std::string&, const std::optional<Entry>&) { ++calls; });
    prefs->set_int("k", 1);
    prefs->set_int("k", 2);
    EXPECT_EQ(calls, 0);
}

// A file that cannot serve as a store is moved to a ".damaged-N" name with its bytes intact,
// reported in one error, and replaced by an empty store at the original path.
TEST_F(PrefsTest, DamagedStoreIsSetAsideReportedAndReplaced) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        std::vector<std::string> files;  // the store file and the companions it leaves
    };
    const Case cases[] = {
        {"random bytes", [](const std::string& p) { write_bytes(p, random_bytes(4096)); }, {""}},
        {"truncated store",
         [](const std::string& p) {
             write_big_store(p);
             // The start of the file survives, so it still looks like a database although its
             // later pages are gone.
             fs::resize_file(p, fs::file_size(p) / 2);
         },
         {""}},
        {"readable table but damaged free list",
         [](const std::string& p) {
             write_big_store(p);
             {
                 // Deleting half of the 300 keys empties whole pages, which SQLite puts on its
                 // free list. The inner scope closes the store so that the file is complete before
                 // its bytes are read.
                 auto prefs = Prefs::open(p);
                 for (int i = 0; i < 150; ++i)
                     prefs->delete_key("key" + std::to_string(i));
             }
             std::string bytes = read_bytes(p);
             // The cast to unsigned keeps bytes of 0x80 and above from turning negative, which
             // would spoil the shifts below.
             auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
             // The SQLite header stores numbers with the high byte first: bytes 0x10 0x00 give 16
             // * 256 + 0 = 4096.
             size_t page_size = byte(16) << 8 | byte(17);
             // The number of the first free-list page. Pages count from 1, so with 4096-byte pages
             // page 3 starts at 2 * 4096 = 8192, and its leaf count starts at byte 8196.
             size_t trunk = byte(32) << 24 | byte(33) << 16 | byte(34) << 8 | byte(35);
             // Zero would mean an empty free list, and trunk - 1 would wrap around to a huge
             // index.
             ASSERT_NE(trunk, 0u);
             bytes[(trunk - 1) * page_size + 4] = '\x7f';  // the trunk's leaf count, far too large
             write_bytes(p, bytes);
         },
         {""}},
        {"another program's database",
         [](const std::string& p) {
             // A sound SQLite file without the expected table is handled like a damaged one, so
             // another program's data is moved away and not written into.
             exec_sql(p, "CREATE TABLE scores (id INTEGER, value); INSERT INTO scores VALUES (1, 2)");
         },
         {""}},
        {"table of the same name, other columns",
         [](const std::string& p) {
             exec_sql(p, "CREATE TABLE prefs (key TEXT, value INTEGER); INSERT INTO prefs VALUES ('a', 1)");
         },
         {""}},
        {"truncated store with a write-ahead log beside it",
         [](const std::string& p) {
             write_big_store(p);
             auto prefs = Prefs::open(p);
             prefs->set_int("from the log", 1);
             // The log as a killed run leaves it; closing folds it into the file.
             fs::copy_file(p + "-wal", p + ".log");
             prefs.reset();
             fs::resize_file(p, fs::file_size(p) / 2);
             // SQLite finds a log by its name, so it must carry the store's name plus "-wal" to be
             // picked up. It goes back only after the store has closed and the file has been cut.
             fs::rename(p + ".log", p + "-wal");
         },
         {"", "-wal"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = file(std::string(c.what) + ".db");
        c.make(path);
        // The bytes are taken before the open, which moves the files away.
        std::vector<std::string> before;
        for (const auto& s : c.files)
            before.push_back(read_bytes(path + s));
        errors_.clear();

        auto prefs = Prefs::open(path);

        // Each case has its own path, so the first number is still free.
        const std::string aside = path + ".damaged-1";
        ASSERT_EQ(errors_.size(), 1u);
        // The trailing space matters: the new name begins with the store's path too, so without
        // the space this check would pass on a message that named only the moved file.
        EXPECT_NE(errors_[0].find(path + " "), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[0].find(aside), std::string::npos) << errors_[0];
        for (size_t n = 0; n < c.files.size(); ++n) {
            EXPECT_EQ(read_bytes(aside + c.files[n]), before[n]) << "set aside untouched: " << c.files[n];
        }
        EXPECT_EQ(prefs->path(), path);
        EXPECT_TRUE(prefs->keys().empty());
        prefs->set_int("fresh", 1);
        prefs.reset();
        EXPECT_EQ(Prefs::open(path)->get_int("fresh"), 1);
        // Still one error, so the replacement opens as a normal store.
        EXPECT_EQ(errors_.size(), 1u);
    }
}

// A store that is out of reach for now is not damaged. It must not be moved or changed, the run
// continues in memory after one error, and the next run finds the old values.
TEST_F(PrefsTest, StoreThatCannotBeUsedNowStaysAsItIsForTheNextRun) {
    using Fault = engine::testing::FaultyVfs::Fault;
    struct Case {
        const char* what;
        Fault fault;      // injected while the store opens and runs
        bool log_folder;  // a folder where the write-ahead log goes
        bool starts_from_file;
    };
    // With a folder in place of the log the contents cannot be loaded, so the run starts empty and
    // TotalCoins reads 0. In the other two cases the file can still be read, and the memory store
    // starts with 1250.
    const Case cases[] = {
        {"a folder in place of the write-ahead log", Fault::None, true, false},
        {"read-only folder", Fault::ReadOnlyFolder, false, true},
        {"full disk", Fault::DiskFull, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = file(std::string(c.what) + ".db");
        {
            auto prefs = Prefs::open(path);
            prefs->set_int("TotalCoins", 1250);
            prefs->set_int("LEVEL_2_UNLOCK", 1);
        }
        ASSERT_FALSE(fs::exists(path + "-wal")) << "a clean close folds the log into the file";
        // Taken after the inner scope has closed the store, when the log has been folded in and
        // the file is final.
        const std::string before = read_bytes(path);
        if (c.log_folder) fs::create_directory(path + "-wal");
        errors_.clear();
        {
            // Declared before the store and therefore destroyed after it, so the fault is still in
            // force while the store closes.
            std::optional<engine::testing::FaultyVfs> fault;
            if (c.fault != Fault::None) fault.emplace(c.fault);
            auto prefs = Prefs::open(path);
            ASSERT_EQ(errors_.size(), 1u);
            EXPECT_NE(errors_[0].find(path), std::string::npos) << errors_[0];
            EXPECT_EQ(prefs->path(), ":memory:");
            EXPECT_EQ(prefs->get_int("TotalCoins"), c.starts_from_file ? 1250 : 0);
            // This 50 exists only in memory. The next run has to read 1250 again.
            prefs->set_int("TotalCoins", 50);
            EXPECT_EQ(prefs->get_int("TotalCoins"), 50) << "the run goes on in memory";
        }
        EXPECT_FALSE(fs::exists(path + ".damaged-1"));
        EXPECT_EQ(read_bytes(path), before);
        // fs::remove throws on a folder that has content, so this also shows that the store put
        // nothing inside.
        if (c.log_folder) fs::remove(path + "-wal");

        // Space, permission or the log are back: the next run has everything.
        auto prefs = Prefs::open(path);
        EXPECT_EQ(prefs->path(), path);
        EXPECT_EQ(prefs->get_int("TotalCoins"), 1250);
        EXPECT_EQ(prefs->get_int("LEVEL_2_UNLOCK"), 1);
        EXPECT_EQ(errors_.size(), 1u);
    }
}

// A row that does not fit is skipped with a warning and the rest of the store loads. Setting the
// whole file aside would cost the player the good values too.
TEST_F(PrefsTest, AnOddValueCostsOnlyItsOwnKey) {
    const std::string path = file();
    {
        auto prefs = Prefs::open(path);
        prefs->set_int("TotalCoins", 1250);
        prefs->set_string("ProfilePath", "me.png");
    }
    // Two integers outside the range of int, a number too large for float, and a key stored as a
    // blob instead of text: four rows, so four warnings are expected below.
    exec_sql(path,
             "INSERT INTO prefs VALUES ('too many', 99999999999), ('too few', -99999999999), "
             "('too far', 1e300), (x'6b6579', 1)");
    auto prefs = Prefs::open(path);
    // The message is evaluated only when the check fails, so errors_[0] is not touched while the
    // list is empty.
    EXPECT_TRUE(errors_.empty()) << errors_[0];
    EXPECT_EQ(prefs->path(), path);
    EXPECT_FALSE(fs::exists(path + ".damaged-1"));
    EXPECT_EQ(prefs->keys(), (std::vector<std::string>{"ProfilePath", "TotalCoins"}));
    EXPECT_EQ(prefs->get_int("TotalCoins"), 1250);
    EXPECT_EQ(prefs->get_int("too many", -1), -1);
    ASSERT_EQ(warnings_.size(), 4u);
    for (const char* named : {"\"too many\"", "\"too few\"", "\"too far\"", "not text"})
        EXPECT_TRUE(std::any_of(warnings_.begin(), warnings_.end(), [&](const std::string& w) {
            return w.find(named) != std::string::npos;
        })) << named;
    // Writing the key replaces the row that could not be read, so the next open finds a normal
    // value.
    prefs->set_int("too many", 3);
    prefs.reset();
    EXPECT_EQ(Prefs::open(path)->get_int("too many"), 3);
}

// Changes inside write_together show in memory and to observers at once, but reach the file as one
// unit when the outermost call ends.
TEST_F(PrefsTest, ChangesWrittenTogetherReachTheFileTogether) {
    const std::string path = file();
    auto prefs = Prefs::open(path);
    prefs->set_int("TotalCoins", 250);
    std::vector<std::string> seen;  // the file as each observer call finds it
    prefs->add_observer([&](const std::string&, const std::optional<Entry>&) {
        seen.push_back(in_file(path, {"TotalCoins", "MODE_2_unlock", "MODE_3_unlock"}));
    });
    prefs->write_together([&] {
        prefs->set_int("MODE_2_unlock", 1);
        // The nested group joins the outer one. If its end wrote to the file, the observer call
        // for the next line would no longer find "250 - -".
        prefs->write_together([&] { prefs->set_int("MODE_3_unlock", 1); });
        prefs->set_int("TotalCoins", 0);
    });
    EXPECT_EQ(seen, (std::vector<std::string>(3, "250 - -")));
    EXPECT_EQ(in_file(path, {"TotalCoins", "MODE_2_unlock", "MODE_3_unlock"}), "0 1 1");

    // A write that fails leaves neither in the file, and the retry brings both.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Holding the lock from a second connection makes our write fail without damaging the file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    prefs->write_together([&] {
        prefs->set_int("TotalCoins", 100);
        prefs->delete_key("MODE_3_unlock");
    });
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The group fails as one write, so two changes give one error.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(in_file(path, {"TotalCoins", "MODE_2_unlock", "MODE_3_unlock"}), "0 1 1");
    // An unrelated write carries the pending changes along: 100 and the deletion come from the
    // failed group, 2 from this line.
    prefs->set_int("MODE_2_unlock", 2);
    EXPECT_EQ(in_file(path, {"TotalCoins", "MODE_2_unlock", "MODE_3_unlock"}), "100 2 -");
    EXPECT_EQ(errors_.size(), 1u);
}

// A number is free only if neither the store name nor its log name is taken. Here 1 is used by a
// file and 2 by a log alone, so the next two damaged stores become 3 and 4.
TEST_F(PrefsTest, SettingAsideNeverOverwritesAnEarlierSetAsideFile) {
    const std::string path = file();
    write_bytes(path + ".damaged-1", "first");
    write_bytes(path + ".damaged-2-wal", "log of the second");
    write_bytes(path, "third");
    // The returned store is dropped at once, which closes the replacement before the next line
    // overwrites it.
    Prefs::open(path);
    write_bytes(path, "fourth");
    Prefs::open(path);

    EXPECT_EQ(read_bytes(path + ".damaged-1"), "first");
    EXPECT_EQ(read_bytes(path + ".damaged-2-wal"), "log of the second");
    // A store placed here would sit beside a log that belongs to another one.
    EXPECT_FALSE(fs::exists(path + ".damaged-2"));
    EXPECT_EQ(read_bytes(path + ".damaged-3"), "third");
    EXPECT_EQ(read_bytes(path + ".damaged-4"), "fourth");
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_NE(errors_[1].find(path + ".damaged-4"), std::string::npos) << errors_[1];
}

// When no file can be made at the path, the store reports it once and works in memory. What stands
// in the way is left alone, including a folder, which is not set aside as damaged.
TEST_F(PrefsTest, StoreThatCannotBeCreatedLivesInMemory) {
    struct Case {
        const char* what;
        std::string path;
    };
    write_bytes(file("a file"), "not a folder");
    fs::create_directory(file("a folder"));
    const Case cases[] = {
        {"folder is a file", file("a file") + "/prefs.db"},
        {"store is a folder", file("a folder")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors_.clear();
        auto prefs = Prefs::open(c.path);
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find(c.path), std::string::npos) << errors_[0];
        EXPECT_EQ(prefs->path(), ":memory:");
        prefs->set_int("k", 5);
        EXPECT_EQ(prefs->get_int("k"), 5);
    }
    EXPECT_EQ(read_bytes(file("a file")), "not a folder");
    EXPECT_TRUE(fs::is_directory(file("a folder")));
    EXPECT_TRUE(fs::is_empty(file("a folder")));
}

// A failed write is reported by key and path, stays valid in memory, and is written by whichever
// comes first: another write, save or closing.
TEST_F(PrefsTest, FailedWriteIsReportedHoldsForTheRunAndIsSavedLater) {
    struct Case {
        const char* what;
        // Takes the owning pointer by reference because the closing case has to destroy the store
        // itself.
        std::function<void(std::unique_ptr<Prefs>&)> catch_up;
    };
    const Case cases[] = {
        {"next write", [](std::unique_ptr<Prefs>& p) { p->set_int("next", 3); }},
        {"save", [](std::unique_ptr<Prefs>& p) { p->save(); }},
        {"closing", [](std::unique_ptr<Prefs>& p) { p.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = file(std::string(c.what) + ".db");
        auto prefs = Prefs::open(path);
        // This key is already in the file, so its deletion below has to be remembered and retried
        // just like a new value.
        prefs->set_int("before", 1);
        errors_.clear();

        // Another connection holding the write lock makes every write of ours fail.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        prefs->set_int("during", 2);
        prefs->delete_key("before");
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        ASSERT_EQ(errors_.size(), 2u);
        EXPECT_NE(errors_[0].find("\"during\""), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[0].find(path), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[1].find("\"before\""), std::string::npos) << errors_[1];
        EXPECT_EQ(prefs->get_int("during"), 2);
        EXPECT_FALSE(prefs->has_key("before"));

        c.catch_up(prefs);
        // Closes the store before the file is read again. After the closing case the pointer is
        // already null and this does nothing.
        prefs.reset();
        auto reopened = Prefs::open(path);
        EXPECT_EQ(reopened->get_int("during"), 2);
        EXPECT_FALSE(reopened->has_key("before"));
        EXPECT_EQ(errors_.size(), 2u);
    }
}

// A child process writes without pause and reports each number through a pipe once its writes have
// returned. The parent kills it and checks that everything reported is in the file.
TEST_F(PrefsTest, KilledProcessLosesNoWriteThatHadReturned) {
    const std::string path = file();
    int next = 0;
    // Kill points at different depths, each round continuing on the store the last one left.
    for (int kill_after : {50, 400, 1500}) {
        SCOPED_TRACE(kill_after);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With its own read end closed, the child's next write ends it if the parent goes
            // away, instead of leaving it blocked on a full pipe.
            close(fds[0]);
            auto prefs = Prefs::open(path);
            for (int i = next;; ++i) {
                std::string key = "k" + std::to_string(i);
                // The type follows from the number, so the parent can work out what to expect: 4 %
                // 3 is 1, so "k4" holds the float 4.5.
                if (i % 3 == 0) prefs->set_int(key, i);
                if (i % 3 == 1) prefs->set_float(key, i + 0.5f);
                if (i % 3 == 2) prefs->set_string(key, std::to_string(i));
                prefs->set_int("last", i);
                // Sent only after both sets have returned, so a number in the pipe proves that its
                // writes were finished. _exit leaves without running the test framework's cleanup
                // in the child.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        // The parent has to drop its copy of the write end, or read would never see the end of the
        // pipe after the child dies and the loop would hang.
        close(fds[1]);
        int last = -1;
        int received = 0;
        int value = 0;
        // Keeps reading after the kill, because numbers already in the pipe also count as
        // finished. That is why received may exceed kill_after.
        while (read(fds[0], &value, sizeof value) == sizeof value) {
            last = value;
            if (++received == kill_after) kill(child, SIGKILL);
        }
        close(fds[0]);
        int status = 0;
        // Waits until the child is gone, so no other process has the store open when it is
        // checked.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ASSERT_GE(received, kill_after);

        auto prefs = Prefs::open(path);
        // The stored number may be ahead of the reported one, since the child can die between
        // writing and reporting.
        EXPECT_GE(prefs->get_int("last", -1), last);
        // Starts at 0 and not at next, so keys from earlier rounds are checked to survive the
        // later kills too.
        for (int i = 0; i <= last; ++i) {
            std::string key = "k" + std::to_string(i);
            std::optional<Entry> expected = i % 3 == 0   ? int_entry(i)
                                            : i % 3 == 1 ? float_entry(i + 0.5f)
                                                         : string_entry(std::to_string(i));
            ASSERT_EQ(prefs->entry(key), expected) << key << " of " << last;
        }
        next = last + 1;
    }
    EXPECT_TRUE(errors_.empty());
}

// Needs no fixture because both stores live in memory. Addresses are compared, since two memory
// stores have the same path.
TEST(PrefsCurrentTest, FallsBackToTheBuiltInMemoryStore) {
    Prefs& built_in = Prefs::current();
    EXPECT_EQ(built_in.path(), ":memory:");
    auto mine = Prefs::open(":memory:");
    Prefs::set_current(mine.get());
    EXPECT_EQ(&Prefs::current(), mine.get());
    // Null selects the built-in store again; it does not leave the program without one.
    Prefs::set_current(nullptr);
    EXPECT_EQ(&Prefs::current(), &built_in);

    Prefs::set_current(mine.get());
    // set_current takes a plain pointer and ownership stays with mine, so the store has to
    // withdraw itself when it is destroyed.
    mine.reset();
    EXPECT_EQ(&Prefs::current(), &built_in) << "a destroyed store is never current";
}

}  // namespace
}  // namespace engine
