#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "kit/RunState.h"

namespace services {

// Captures the game screen for a before-and-after display, and writes a capture of the screen as the PNG file
// to share, "shared img.png" in the app's temporary cache folder.
class ShareScreenShot : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<ShareScreenShot> instance;
    };
    // The most recently created one.
    inline static engine::Ref<ShareScreenShot>& instance = kit::RunState::of<RunValues>().instance;

    engine::Ref<engine::RawImage> ssImage_Before;
    engine::Ref<engine::RawImage> ssImage_After;
    // Seconds before a capture.
    float tm = 0;

    void TakeScreenShot(bool before);
    void Share_screen_shot();
    void ShareGame_Simple() {}

    engine::Sequence TakeSS(bool before);
    engine::Sequence TakeSSAndShare();

    void Awake() override;

    static void register_type();

  private:
    // The drawn screen, 24-bit RGB without mipmaps, filled from its lower left corner.
    static std::shared_ptr<engine::Texture2D> captureScreen();

    std::shared_ptr<engine::Texture2D> TempTexture;
    // The share's picture: a capture taken when the share runs.
    std::shared_ptr<engine::Texture2D> TempTexture2;
    std::string filePath;
    bool SSTaken = false;
};

}  // namespace services
