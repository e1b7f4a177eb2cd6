#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "mother/MotherSingleton.h"

namespace Mother_Module {

// A surgery scene moves between its stages behind a full-screen fade: the screen turns opaque, the next
// stage's panel is switched on or off behind it, and the screen clears. With `sendBack` the same fade ends
// the level: the tray slides away, the level-complete popup opens and the next level button's key is written.
class Fade_Mother : public Mother_Module::Singleton<Fade_Mother> {
  public:
    engine::Ref<engine::GameObject> tears;
    engine::Ref<engine::GameObject> screenGO;
    engine::Ref<engine::GameObject> fadeImage;
    engine::Ref<engine::GameObject> bloodBorder;

    void fadePrep();
    void fadeIn(engine::GameObject* panel, bool sendBack);
    void fadeOut();
    engine::Sequence panelSwitch(engine::GameObject* screen, bool sendBack);
    engine::Sequence deactivateObject();

    // The level end's key: the next module level, and the hub path's mark when the path started the level.
    static void unlockNextLevel();

    static void register_type();
};

// Stage changes go through the scene's fade: prepared, then faded in on `panel`. Nothing when the scene has
// no fade.
void fade_to(engine::GameObject* panel, bool sendBack);

}  // namespace Mother_Module
