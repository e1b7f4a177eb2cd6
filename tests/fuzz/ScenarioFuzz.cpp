// Scenario and playthrough files, as `scenario`, `autoplay` and `check` read them. Every JSON file goes
// through the same JSON reader first, so the seeds of that reader (comments, depth, bad UTF-8) are here.
#include "app/Scenario.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    app::Scenario::parse(fuzz::text_of(data, size), "playthrough.json", error);
    return 0;
}
