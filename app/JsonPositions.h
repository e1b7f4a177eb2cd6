#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The 1-based line of the byte at `offset` of `text`.
int line_of_offset(std::string_view text, size_t offset);

// Where the elements of the array under `key` of the top-level object start, as 1-based lines, in order.
// JSON with comments; the text is assumed to parse (positions past a syntax error are not reported).
std::vector<int> array_element_lines(std::string_view text, std::string_view key);

}  // namespace app
