#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace engine {

// A name reduced to lower-case letters and digits, so "easeOutExpo", "EaseOutExpo" and "ease_out_expo" meet.
inline std::string fold_name(std::string_view s) {
    std::string out;
    for (char ch : s)
        if (std::isalnum(static_cast<unsigned char>(ch)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace engine
