#pragma once

#include <array>
#include <string>

namespace kit {

// The key that opens `level` in a hospital of eight levels, from its keys for levels 2 to 8 in order; null
// for level 1 (always open) and for any level out of range.
inline const std::string* level_unlock_key(int level, const std::array<const std::string*, 7>& keys) {
    return level >= 2 && level <= 8 ? keys[static_cast<size_t>(level - 2)] : nullptr;
}

}  // namespace kit
