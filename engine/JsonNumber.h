#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

namespace engine {

using Json = nlohmann::json;

// A JSON number as T, or nullopt when T cannot hold it (converting it would be undefined behaviour): a
// whole-number T takes whole numbers within its range, a floating T any number within its range.
template <class T>
std::optional<T> json_number(const Json& j) {
    static_assert(std::is_arithmetic_v<T>);
    if (!j.is_number()) return std::nullopt;
    using L = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            auto v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(L::max())) return std::nullopt;
            return static_cast<T>(v);
        }
        if (j.is_number_integer()) {
            auto v = j.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(L::max())) return std::nullopt;
            } else {
                if (v < static_cast<int64_t>(L::min()) || v > static_cast<int64_t>(L::max()))
                    return std::nullopt;
            }
            return static_cast<T>(v);
        }
        double d = j.get<double>();
        if (!(d >= static_cast<double>(L::min()) && d <= static_cast<double>(L::max())) || d != std::trunc(d))
            return std::nullopt;
        return static_cast<T>(d);
    } else {
        double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(L::max())) return std::nullopt;
        return static_cast<T>(d);
    }
}

}  // namespace engine
