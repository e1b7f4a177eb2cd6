#pragma once

#include "engine/Component.h"
#include "engine/Sequence.h"

namespace Mother_Module {

// The module's own splash: its first-launch keys, then the scene of build index 1 after 4 s.
class SplashManager : public engine::Behaviour {
  public:
    void Start() override;
    engine::Sequence ChangeScene();

    // The module's switches on and its first level open, each written only while nothing is stored under
    // it: the app's splash takes the shared first-launch mark before any module splash could read it, and a
    // switch the player turned off stays off.
    static void writeFirstLaunchKeys();

    static void register_type();
};

}  // namespace Mother_Module
