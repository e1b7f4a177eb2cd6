/*
 * Converts the stored text on each read. The number readers accept it only if all of it parses, so
 * "12px" reads as 0.
 */
#include "platform/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {

const char* to_string(ValueSource source) {
    switch (source) {
        case ValueSource::Static:
            return "static";
        case ValueSource::Default:
            return "default";
        case ValueSource::Remote:
            return "remote";
    }
    return "static";
}

bool ConfigValue::as_bool() const {
    std::string t;
    for (char c : text_)
        t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t == "true" || t == "1" || t == "yes" || t == "y" || t == "on";
}

int64_t ConfigValue::as_long() const {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), v);
    if (ec == std::errc() && end == text_.data() + text_.size()) return v;
    // Text that is no plain 64-bit integer is tried as a real number: "3.7" gives 3 and "1e3"
    // gives 1000.
    double d = as_double();
    constexpr double kMax = static_cast<double>(std::numeric_limits<int64_t>::max());
    // As a double the int64 maximum rounds up to 2^63, which does not fit, so >= refuses it before
    // a cast that would be undefined.
    if (!std::isfinite(d) || std::fabs(d) >= kMax) return 0;
    return static_cast<int64_t>(d);
}

double ConfigValue::as_double() const {
    if (text_.empty()) return 0;
    char* end = nullptr;
    double d = std::strtod(text_.c_str(), &end);
    if (end != text_.c_str() + text_.size() || !std::isfinite(d)) return 0;
    return d;
}

}  // namespace platform
