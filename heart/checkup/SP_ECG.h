#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/frame/SoundController.h"

namespace heart {

class SP_Steth;

// The ECG monitor: slides in for the stethoscope, draws three heartbeats and sends it back; or, standing in
// place, beats on its own from the start.
class SP_ECG : public engine::Behaviour {
  public:
    // The trace, drawn by its fill amount.
    engine::Ref<engine::Image> heart_beat;
    bool _notUseBringBack = false;

    void Awake() override;
    void BringECG();
    void ECGBack();
    engine::Sequence StartHeatBeat();

    static void register_type();

  private:
    engine::Ref<SP_Steth> _steth;
    engine::Ref<SoundController> _sc;
};

}  // namespace heart
