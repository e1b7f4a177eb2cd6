#pragma once

#include "engine/Component.h"
#include "engine/Sequence.h"

namespace frame {

// The first scene's splash: prepares the keys of a fresh install and moves on to the main menu.
class SplashManager : public engine::Behaviour {
  public:
    void Start() override;
    engine::Sequence ChangeScene();

    static void register_type();
};

}  // namespace frame
