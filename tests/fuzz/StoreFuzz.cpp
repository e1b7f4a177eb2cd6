// The player's store as a file on disk: whatever its bytes, opening it keeps the game running, and the
// store it gives takes and keeps a new value.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Prefs.h"
#include "tests/fuzz/Fuzz.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Under TMPDIR, which the fuzz script gives each run of its own and clears.
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("hospital-fuzz-store-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    const std::string bytes = fuzz::text_of(data, size);
    const fs::path file = dir / "prefs.db";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    {
        std::unique_ptr<engine::Prefs> prefs = engine::Prefs::open(file.string());
        for (const std::string& key : prefs->keys())
            prefs->entry(key);
        prefs->set_int("fuzz", 7);
        if (prefs->get_int("fuzz") != 7) std::abort();
    }
    // Each input starts from its own bytes: no log, no set-aside copy of an earlier one.
    for (const auto& entry : fs::directory_iterator(dir))
        fs::remove_all(entry.path());
    return 0;
}
