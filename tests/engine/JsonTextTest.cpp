/*
 * Compares engine::parse_json with nlohmann's own parser, which serves as the reference, on
 * hand-picked texts and on the JSON files under the assets root. Each text goes through both
 * parsers; either both refuse it or the two documents must match down to the kind of every number.
 * The comparison walks both trees together and reports the path of the first difference. Nesting
 * depth is tested apart, since only parse_json limits it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/JsonText.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Equal down to the kind of every number: 1, 1u and 1.0 compare equal in nlohmann but read differently.
::testing::AssertionResult same_document(const Json& a, const Json& b, const std::string& at = "") {
    // The kinds are compared before the values because nlohmann's == converts between number
    // kinds. Its parser stores 7 as unsigned, -7 as signed and 7.0 as a float.
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << at << ": " << a.type_name() << " " << a.dump() << " vs "
                                             << b.type_name() << " " << b.dump();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": keys differ";
        // nlohmann keeps the keys of an object sorted, so equal objects line up when both
        // iterators advance together. The size check above keeps jt from running past its end.
        for (auto it = a.begin(), jt = b.begin(); it != a.end(); ++it, ++jt) {
            if (it.key() != jt.key()) return ::testing::AssertionFailure() << at << ": key " << it.key();
            if (auto r = same_document(*it, *jt, at + "/" + it.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": lengths differ";
        for (size_t i = 0; i < a.size(); ++i)
            if (auto r = same_document(a[i], b[i], at + "/" + std::to_string(i)); !r) return r;
        return ::testing::AssertionSuccess();
    }
    // -0.0 == 0.0 is true, so the check below would miss a lost minus sign.
    if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
        return ::testing::AssertionFailure() << at << ": sign of zero";
    if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

// What nlohmann itself makes of a text with comments; discarded when it refuses it.
Json reference(const std::string& text) {
    // No callback, no exceptions, comments ignored. With exceptions off, a bad text comes back as
    // a discarded value that the callers can test.
    return Json::parse(text, nullptr, false, true);
}

struct Case {
    // Doubles as the generated test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    std::string text;
};

class ParseJsonAgrees : public ::testing::TestWithParam<Case> {};

TEST_P(ParseJsonAgrees, WithNlohmann) {
    const std::string& text = GetParam().text;
    std::string error;
    auto ours = engine::parse_json(text, error);
    Json theirs = reference(text);
    // The reference decides which way the case goes. A refusal must be matched by a refusal that
    // also fills in the error text.
    if (theirs.is_discarded()) {
        EXPECT_FALSE(ours) << "accepted what nlohmann refuses";
        EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
        return;
    }
    ASSERT_TRUE(ours) << error;
    EXPECT_TRUE(same_document(*ours, theirs));
}

// The numbers sit on the edges between kinds: 18446744073709551615 is the largest unsigned 64-bit
// value and one more turns into a float, 9007199254740993 would lose its last digit in a double,
// and 1e-400 shrinks to zero while 1e999 is refused. The text with a NUL byte is built with its
// length of 11, since a plain C string would end at that byte. The 256 brackets are the deepest
// nesting accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseJsonAgrees,
    ::testing::Values(
        Case{"numbers_of_every_kind",
             R"([0, -0, 7, -7, 0.5, -0.0, 1e3, 1E-3, 2.5e+2, 9007199254740993, -9223372036854775808,
                 18446744073709551615, 18446744073709551616, -9223372036854775809, 4.9e-324, 1e-400])"},
        Case{"repeated_key_keeps_the_last", R"({"a": {"x": 1}, "b": 2, "a": [3]})"},
        Case{"escapes", R"({"t": "a\"b\\c\/d\b\f\n\r\t", "u": "\u00e9\ud83d\ude00", "raw": "é😀"})"},
        Case{"comments_between_tokens", "// head\n{ /* k */ \"a\" /* : */ : // v\n 1 /* end */ }\n// tail"},
        Case{"byte_order_mark", "\xEF\xBB\xBF{\"a\": true, \"b\": false, \"c\": null}"},
        Case{"empty_containers_and_a_scalar_document", R"({"o": {}, "l": [], "n": [[[]]]})"},
        Case{"top_level_text", R"("just a text")"}, Case{"leading_zero", "[01]"}, Case{"bare_minus", "[-]"},
        Case{"point_without_digits", "[1.]"}, Case{"exponent_without_digits", "[1e]"},
        Case{"trailing_comma", R"({"a": 1,})"}, Case{"unclosed_block_comment", "{} /* no end"},
        Case{"lone_slash", "{} /"}, Case{"control_byte_in_text", "[\"a\x01b\"]"},
        Case{"broken_utf8", "[\"\xC3\"]"}, Case{"overlong_utf8", "[\"\xC0\xAF\"]"},
        Case{"encoded_surrogate", "[\"\xED\xA0\x80\"]"}, Case{"lone_surrogate_escape", R"(["\ud800"])"},
        Case{"nul_in_a_comment", std::string("[1] // a\0b\n", 11)}, Case{"something_after_the_end", "{} {}"},
        Case{"overflowing_float", "[1e999]"},
        Case{"deep_but_allowed", std::string(256, '[') + std::string(256, ']')}, Case{"empty", ""},
        Case{"bad_literal", "[tru]"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

// nlohmann itself has no depth limit; ours refuses what the readers could not walk.
TEST(ParseJson, RefusesOneLevelPastTheLimit) {
    std::string error;
    // The brackets balance, so depth is the only reason to refuse this text. One level less passes
    // in the table above.
    EXPECT_FALSE(engine::parse_json(std::string(257, '[') + std::string(257, ']'), error));
    EXPECT_NE(error.find("nested deeper than 256"), std::string::npos) << error;
}

// Every file the game reads parses to exactly what nlohmann makes of it.
TEST(ParseJson, AgreesWithNlohmannOnEveryShippedFile) {
    int files = 0;
    for (auto it = fs::recursive_directory_iterator(engine::Assets::default_root()); it != fs::end(it);
         ++it) {
        std::string name = it->path().filename().string();
        if (it->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
            // Must be called while the iterator still stands on the directory, before the loop's
            // ++it would step into it.
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::string p = it->path().string();
        // Binary mode hands both parsers the bytes exactly as stored, line ends included.
        std::ifstream in(p, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Json theirs = reference(text.str());
        if (theirs.is_discarded()) continue;  // a fixture that is broken on purpose
        std::string error;
        auto ours = engine::parse_json(text.str(), error);
        ASSERT_TRUE(ours) << p << ": " << error;
        EXPECT_TRUE(same_document(*ours, theirs)) << p;
        ++files;
    }
    // Without this a wrong or empty root would pass with nothing compared.
    EXPECT_GT(files, 0);
}

}  // namespace
