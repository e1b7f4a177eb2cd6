#include "mother/MotherRegistry.h"

#include "engine/Reflection.h"
#include "mother/PlayITween_Mother.h"
#include "mother/brain/BrainTypes.h"
#include "mother/chin/ChinTypes.h"
#include "mother/finger/FingerTypes.h"
#include "mother/frame/MotherFrameTypes.h"
#include "mother/knee/KneeTypes.h"
#include "mother/nose/NoseTypes.h"
#include "mother/skin/SkinTypes.h"

namespace game {

void register_mother() {
    engine::Registry::instance()
        .add<Mother_Module::PlayITween_Mother>("Mother_Module.PlayITween_Mother")
        .base<kit::EventTweenPlayer>();
    Mother_Module::register_frame_types();
    Mother_Module::register_brain_types();
    Mother_Module::register_chin_types();
    Mother_Module::register_nose_types();
    Mother_Module::register_skin_types();
    Mother_Module::register_knee_types();
    Mother_Module::register_finger_types();
}

}  // namespace game
