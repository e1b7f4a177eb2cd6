#pragma once

#include <vector>

#include "mother/MotherSingleton.h"
#include "mother/frame/TraySequencer.h"

namespace Mother_Module {

// A reduced tray sequencer that a scene drives from its own event bindings: it slides objects like the tray
// and shows `Tools` one after another.
class inductController : public Mother_Module::Singleton<inductController, TraySlider> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Tools;

    inductController() { takebackDisableDelay = 2.5f; }

    void Awake() override { index = 0; }
    void nextToolEnable();

    static void register_type();

  private:
    int index = 0;
    engine::Ref<engine::GameObject> currentObject;
};

}  // namespace Mother_Module
