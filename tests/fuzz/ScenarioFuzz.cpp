// Scenario and playthrough files, as `scenario`, `autoplay` and `check` read them.
#include "app/Scenario.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    app::Scenario::parse(fuzz::text_of(data, size), "playthrough.json", error);
    return 0;
}
