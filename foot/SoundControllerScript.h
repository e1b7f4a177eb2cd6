#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace FootSurgery_Module {

// The leg clinic's sound bank: the first bank kept for the run, later copies remove themselves.
class SoundControllerScript : public engine::Behaviour {
  public:
    // The leg clinic's bank (not the foot hospital's class of the same name).
    inline static engine::Ref<SoundControllerScript> SoundController_Foot;

    void Awake() override;

    static void register_type();
};

}  // namespace FootSurgery_Module
