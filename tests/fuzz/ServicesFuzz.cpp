// assets/services.json: the ids, addresses and ad units of the device services.
#include "platform/ServiceIds.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::ServiceIds::parse(fuzz::text_of(data, size), "services.json");
    return 0;
}
