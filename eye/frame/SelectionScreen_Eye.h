#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "kit/RunState.h"

namespace Injection_Module {
class SoundController;
}

namespace eye {

class SoundController_Eye;

// The eye hospital's level choice: eight buttons, locked by the unlock keys, each loading its level's scene
// at once. After the lens and glasses levels' Done it opens the next level by itself on its next opening.
class SelectionScreen_Eye : public engine::Behaviour {
  public:
    // Index 0 is level 1; child 1 of a button is its lock mark.
    std::vector<engine::Ref<engine::GameObject>> levels;
    // The scene of level GP_NO at index GP_NO - 1.
    std::vector<std::string> level_Name;
    int level = 0;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<Injection_Module::SoundController> _sc;
    engine::Ref<SoundController_Eye> _Sce;

    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool FromNext_Eye = false;
    };
    // The jump to a next level waits for the screen's next opening.
    inline static bool& FromNext_Eye = kit::RunState::of<RunValues>().FromNext_Eye;

    void Start() override;
    void CheckLevelLock();
    void SelectCharacter(int levelno);

    static void register_type();
};

}  // namespace eye
