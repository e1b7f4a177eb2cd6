/*
 * Finds the lines on which the elements of one JSON array begin, by scanning the text directly
 * without building a document. The scan steps from one significant character to the next and jumps
 * over blanks, comments and whole strings, so brackets and commas inside those do not disturb the
 * depth count. It remembers the last key seen and stops at the end of the wanted array.
 */
#include "app/JsonPositions.h"

#include <algorithm>

namespace app {

int line_of_offset(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

namespace {

// Skips blanks and comments from i; returns the next significant offset.
size_t skip_blank(std::string_view t, size_t i) {
    while (i < t.size()) {
        char c = t[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            size_t end = t.find("*/", i + 2);
            i = end == std::string_view::npos ? t.size() : end + 2;
        } else {
            break;
        }
    }
    return i;
}

// i at an opening quote; returns the offset after the closing one, and the raw contents.
size_t read_string(std::string_view t, size_t i, std::string_view& contents) {
    size_t start = ++i;
    // A backslash takes the next character with it, so \" does not end the string; the step can
    // overshoot the end, hence the clamps below.
    while (i < t.size() && t[i] != '"')
        i += t[i] == '\\' ? 2 : 1;
    contents = t.substr(start, std::min(i, t.size()) - start);
    return std::min(i + 1, t.size());
}

}  // namespace

std::vector<int> array_element_lines(std::string_view t, std::string_view key) {
    std::vector<int> lines;
    int depth = 0;
    bool in_target = false;  // inside the wanted array, at its own depth
    int target_depth = 0;
    bool expect_element = false;
    std::string_view last_key;
    bool last_was_key = false;
    for (size_t i = skip_blank(t, 0); i < t.size(); i = skip_blank(t, i)) {
        char c = t[i];
        // Checked before the character is consumed, so a nested bracket is recorded at its own
        // start; an empty array records nothing.
        if (in_target && depth == target_depth && expect_element && c != ']') {
            lines.push_back(line_of_offset(t, i));
            expect_element = false;
        }
        if (c == '"') {
            std::string_view s;
            i = read_string(t, i, s);
            size_t next = skip_blank(t, i);
            last_was_key = next < t.size() && t[next] == ':';
            if (last_was_key) last_key = s;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
            // Depth 2 means directly inside the outermost container: in {"a": {"k": [1]}, "k":
            // [2]} the first array opens at depth 3 and is passed over, the second matches.
            if (c == '[' && depth == 2 && last_was_key && last_key == key && !in_target) {
                in_target = true;
                target_depth = depth;
                expect_element = true;
            }
        } else if (c == '}' || c == ']') {
            if (in_target && depth == target_depth) return lines;
            --depth;
        } else if (c == ',' && in_target && depth == target_depth) {
            expect_element = true;
        }
        // A colon leaves the flag set, so the bracket after it still knows its key.
        if (c != ':') last_was_key = false;
        ++i;
    }
    return lines;
}

}  // namespace app
