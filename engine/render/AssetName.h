#pragma once

#include <string_view>

namespace engine {

// Names of sounds and animator controllers come from scene data and become file paths under an asset folder:
// sub-folders are fine, but no absolute paths, backslashes, empty parts, "." or "..".
inline bool is_plain_asset_name(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine
