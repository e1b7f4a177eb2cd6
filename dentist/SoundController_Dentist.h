#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

// The dentist hospital's sound bank: the first bank that wakes serves every later scene.
class SoundController_Dentist : public engine::Behaviour {
  public:
    inline static engine::Ref<SoundController_Dentist> _instance;

    void Awake() override;

    static void register_type();
};
