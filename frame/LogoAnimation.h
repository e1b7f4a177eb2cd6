#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"

namespace frame {

// A logo that beats like a heart: 14 frames, every 1.5 s.
class LogoAnimation : public engine::Behaviour {
  public:
    // Resource path prefix of the frames; frame i is this followed by i.
    std::string logo_location;
    engine::Ref<engine::Image> logo_image;

    void heartbeat();
    engine::Sequence start();

    void Start() override;

    static void register_type();
};

}  // namespace frame
