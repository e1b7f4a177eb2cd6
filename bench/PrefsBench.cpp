/*
 * Times writing and reading 10,000 integer preferences through engine::Prefs. Each benchmark opens
 * its own TempStore, so neither finds the other's keys, and builds its key strings before the
 * timed loop, so that only the store calls are measured.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Prefs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 10000;

// A store file in a fresh temp folder, removed afterwards.
class TempStore {
  public:
    TempStore() {
        std::string name = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, hence the mutable string. If it fails,
        // dir_ stays empty, which tells the destructor that there is no folder to remove.
        if (mkdtemp(name.data())) dir_ = name;
        prefs_ = engine::Prefs::open((dir_ / "prefs.db").string());
    }
    ~TempStore() {
        // The store is released before its folder is deleted. The error-code form of remove_all
        // reports a failure without throwing out of the destructor.
        prefs_.reset();
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    engine::Prefs& prefs() { return *prefs_; }

  private:
    fs::path dir_;
    std::unique_ptr<engine::Prefs> prefs_;
};

std::vector<std::string> make_keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back("level_" + std::to_string(i) + "_unlock");
    return keys;
}

void BM_PrefsWrite10k(benchmark::State& state) {
    TempStore store;
    const auto keys = make_keys();
    int round = 0;
    for (auto _ : state) {
        // Each pass writes a new number, so no write repeats the value already stored.
        ++round;
        for (const auto& key : keys)
            store.prefs().set_int(key, round);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_PrefsWrite10k)->Unit(benchmark::kMillisecond);

void BM_PrefsRead10k(benchmark::State& state) {
    TempStore store;
    const auto keys = make_keys();
    for (const auto& key : keys)
        store.prefs().set_int(key, 1);
    for (auto _ : state) {
        int sum = 0;
        for (const auto& key : keys)
            sum += store.prefs().get_int(key);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_PrefsRead10k)->Unit(benchmark::kMicrosecond);

}  // namespace
