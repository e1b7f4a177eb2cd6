#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens outside addresses (store pages, privacy page). Headless runs only record them; a window may hand them
// to a browser through the handler.
class OpenUrl {
  public:
    using Handler = std::function<void(const std::string& url)>;
    virtual ~OpenUrl() = default;
    // False (and nothing opened) for an address that is not http, https or market.
    virtual bool open(const std::string& url) = 0;
    virtual const std::vector<std::string>& opened() const = 0;
    virtual void set_handler(Handler handler) = 0;

    // http, https or market, with no spaces or control characters.
    static bool is_safe_url(std::string_view url);
};

}  // namespace platform
