#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Screen captures written to files, taken once the frame has been drawn.
class ScreenshotCapture {
  public:
    // Writes the drawn screen, `super_size` times its resolution, as a PNG to `path`; false on failure.
    using Capturer = std::function<bool(const std::string& path, int super_size)>;
    using Callback = std::function<void(const std::optional<std::string>& path)>;
    virtual ~ScreenshotCapture() = default;
    // `file_name` is a plain file name in folder(); the answer is the written path, or none.
    virtual void capture(const std::string& file_name, int super_size, Callback done) = 0;
    // The renderer installs its capture here; without one a 1x1 placeholder picture is written.
    virtual void set_capturer(Capturer capturer) = 0;
    virtual std::string folder() const = 0;
    // The app's temporary cache folder.
    virtual std::string cache_folder() const = 0;
};

}  // namespace platform
