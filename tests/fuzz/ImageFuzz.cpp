// Pictures from the network: the header is read for the size before anything is decoded.
#include "platform/WebFetch.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes = fuzz::text_of(data, size);
    platform::image_size(bytes);
    // A small limit keeps each decode quick; the size check is the same for any limit.
    platform::decode_image(bytes, 64);
    return 0;
}
