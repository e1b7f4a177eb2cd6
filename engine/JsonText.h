#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Objects and lists nested deeper than this are refused: every reader walks them recursively.
constexpr int kMaxJsonDepth = 256;

// Parses a JSON document that may hold comments. Never throws: on any error nlohmann reports (bad syntax,
// a number too large for a double, broken UTF-8) or nesting beyond kMaxJsonDepth, gives nullopt with
// `error` set to "line N: not valid JSON (why)".
std::optional<nlohmann::json> parse_json(std::string_view text, std::string& error);

// The text with every byte that is not part of valid UTF-8 written as \xNN, so it can be logged and
// printed as JSON.
std::string escape_invalid_utf8(std::string_view text);

}  // namespace engine
