#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

// The eye hospital's sound bank: the first bank created is kept for the run, later copies remove themselves.
class SoundController_Eye : public engine::Behaviour {
  public:
    inline static engine::Ref<SoundController_Eye> instance;

    void Awake() override;

    static void register_type();
};
