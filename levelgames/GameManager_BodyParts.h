#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "kit/RunState.h"

namespace levelgames {

// The foot-care level scene's choice between its foot and hand managers, by the saved level.
class GameManager_BodyParts : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool _fromnotification = false;
    };
    // The hub sends a customer who came from a notification.
    inline static bool& _fromnotification = kit::RunState::of<RunValues>()._fromnotification;

    int _footLevels = 0;
    int _handLevels = 0;
    int _both = 0;
    engine::Ref<engine::GameObject> _footManager;
    engine::Ref<engine::GameObject> _handManager;
    int a = 0;
    int CurrentLevel = 0;

    void Awake() override;
    static void register_type();
};

}  // namespace levelgames
