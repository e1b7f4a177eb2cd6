#pragma once

#include "platform/ScreenshotCapture.h"
#include "platform/Settings.h"

namespace platform {

class CallbackQueue;

// Captures run at the start of the next frame, when the frame they were asked for has been drawn.
class SimulatedScreenshotCapture : public ScreenshotCapture {
  public:
    SimulatedScreenshotCapture(CallbackQueue& queue, const Settings& settings);

    void capture(const std::string& file_name, int super_size, Callback done) override;
    void set_capturer(Capturer capturer) override { capturer_ = std::move(capturer); }
    std::string folder() const override;
    std::string cache_folder() const override;

    // A 1x1 PNG, the picture written when no renderer captures.
    static bool write_placeholder(const std::string& path);

  private:
    CallbackQueue& queue_;
    const Settings& settings_;
    Capturer capturer_;
};

}  // namespace platform
