#pragma once
// Names for the cases of parameterised tests, so a failing case reads as the level, tool or setting it is
// instead of a byte dump.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace case_name {

// A test name holds only letters, digits and underscores: anything else becomes an underscore.
inline std::string clean(std::string_view text) {
    std::string out;
    for (char c : text)
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out.empty() ? "Empty" : out;
}

// For tables whose case carries a `name`.
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return clean(info.param.name);
    }
};

}  // namespace case_name
