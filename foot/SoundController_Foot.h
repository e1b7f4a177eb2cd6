#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace FootSurgery_Module {

// The foot hospital's sound player; the last one that started is the registered one.
class SoundController_Foot : public engine::Behaviour {
  public:
    inline static engine::Ref<SoundController_Foot> _soundController_FootBrenik;

    void Start() override;

    static void register_type();
};

}  // namespace FootSurgery_Module
