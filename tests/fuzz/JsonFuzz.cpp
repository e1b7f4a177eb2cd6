// The JSON reader every game file goes through (comments allowed).
#include "engine/JsonText.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::parse_json(fuzz::text_of(data, size), error);
    return 0;
}
