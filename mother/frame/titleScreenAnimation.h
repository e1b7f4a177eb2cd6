#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace Mother_Module {

// The module menu's title: bed, doctor, nurse, title and buttons come in one after another, each by the tween
// component it carries.
class titleScreenAnimation : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Bed;
    engine::Ref<engine::GameObject> Doctor;
    engine::Ref<engine::GameObject> Nurse;
    engine::Ref<engine::GameObject> Title;
    engine::Ref<engine::GameObject> button1;
    engine::Ref<engine::GameObject> button2;
    engine::Ref<engine::GameObject> button3;

    void Start() override { start_sequence("bringInStuff"); }
    engine::Sequence bringInStuff();

    static void register_type();
};

}  // namespace Mother_Module
