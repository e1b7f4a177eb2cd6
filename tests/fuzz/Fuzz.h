#pragma once

// What every fuzz target of the file readers shares. Each target is one reader: libFuzzer hands it the
// bytes of a file, and any crash, hang, sanitizer report or escaping exception is a fault of that reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"

namespace fuzz {

// The bytes as the text a reader is given; the log stays quiet, as millions of bad files are expected.
inline std::string text_of(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::set_echo(false);
        return true;
    }();
    (void)quiet;
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
