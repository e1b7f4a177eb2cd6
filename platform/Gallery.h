#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The device's picture picker.
class Gallery {
  public:
    using Callback = std::function<void(const std::optional<std::string>& path)>;
    virtual ~Gallery() = default;
    // Answers with the picked file, or none when the player cancelled.
    virtual void pick_image(Callback done) = 0;
};

}  // namespace platform
