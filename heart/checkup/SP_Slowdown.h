#pragma once

#include "engine/Ref.h"
#include "heart/frame/SoundController.h"
#include "kit/SlowdownWarning.h"

namespace heart {

// The heart family's slow-down warning, sounding the alarm of the heart bank.
class SP_Slowdown : public kit::SlowdownWarning {
  public:
    void Awake() override;

    static void register_type();

  protected:
    void play_alarm() override;

  private:
    engine::Ref<SoundController> _sc;
};

}  // namespace heart
