/*
 * Turns a written key name into a Key: a single letter or digit by counting along the enum,
 * anything else by exact match in a small table, and nullopt when neither fits.
 */
#include "engine/input/Key.h"

#include <cctype>
#include <string>

namespace engine {

std::optional<Key> key_from_name(std::string_view name) {
    std::string n;
    // The cast keeps tolower() defined for bytes above 127.
    for (char c : name)
        n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n.size() == 1) {
        // Relies on Key listing A to Z without gaps: "d" is 3 past "a", so Key::A + 3 gives
        // Key::D. The digits count from Alpha0 likewise.
        if (n[0] >= 'a' && n[0] <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
        if (n[0] >= '0' && n[0] <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (n[0] - '0'));
    }
    struct Named {
        const char* name;
        Key key;
    };
    static const Named kNames[] = {
        {"escape", Key::Escape},
        {"space", Key::Space},
        {"return", Key::Return},
        {"enter", Key::Return},
        {"backspace", Key::Backspace},
        {"tab", Key::Tab},
        {"left shift", Key::LeftShift},
        {"right shift", Key::RightShift},
        {"left ctrl", Key::LeftControl},
        {"right ctrl", Key::RightControl},
        {"left alt", Key::LeftAlt},
        {"right alt", Key::RightAlt},
        {"up", Key::UpArrow},
        {"down", Key::DownArrow},
        {"left", Key::LeftArrow},
        {"right", Key::RightArrow},
    };
    for (const Named& k : kNames)
        if (n == k.name) return k.key;
    return std::nullopt;
}

}  // namespace engine
