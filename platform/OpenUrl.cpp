/*
 * Accepts an address only if something follows a known lower-case scheme.
 */
#include "platform/OpenUrl.h"

#include <algorithm>

namespace platform {

bool OpenUrl::is_safe_url(std::string_view url) {
    bool scheme = false;
    for (std::string_view s : {"https://", "http://", "market://"})
        if (url.size() > s.size() && url.substr(0, s.size()) == s) scheme = true;
    return scheme && std::none_of(url.begin(), url.end(), [](char c) {
               // Unsigned, so bytes from 0x80 up, as in UTF-8 text, are not taken for control
               // characters.
               auto u = static_cast<unsigned char>(c);
               return u <= 0x20 || u == 0x7f;
           });
}

}  // namespace platform
