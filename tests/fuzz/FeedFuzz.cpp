// The promotion feed: XML from the network, read for this app's package id.
#include "services/CrossPromotion.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    services::CrossPromotion::parseFeed(fuzz::text_of(data, size), "com.example.hospital",
                                        "http://127.0.0.1:8080/feed");
    return 0;
}
