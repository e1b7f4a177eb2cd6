#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace Mother_Module {

// Moves the background into place, then slides the tray in and offers its first tool: the intro of a scene
// whose tray sequencer leaves its own start to it.
class tweenBGAtStart : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> BG;
    engine::Ref<engine::GameObject> tray;
    engine::Vector3 destination;

    void Awake() override { start_sequence("tweenBG"); }
    engine::Sequence tweenBG();

    static void register_type();
};

}  // namespace Mother_Module
