/*
 * Finishes the arm level's two rubbing steps. In both, the completed rub locks the tool, moves and
 * shrinks it, plays a finish burst and has the manager bring on the antiseptic.
 */
#include "general/levels/ArmLevel.h"

#include "engine/Reflection.h"

namespace GeneralHospital_Module {

void ArmCottonInjuryCollision::on_complete(engine::Collider2D&) {
    lock();
    jump({0, 0, 0});
    set_scale(0.5f);
    if (injury) finish_burst(*injury);
    if (_WoundBloodTween) _WoundBloodTween->set_enabled(true);
    manager().ActiveArmPyodine();
}

void ArmTissueCollision::Awake() {
    RubStep::Awake();
    // The single `blood` image becomes the whole watch list, set after the base class has done its
    // own setup. Left unset, the list stays as it was.
    if (blood) watched = {blood};
}

void ArmTissueCollision::on_complete(engine::Collider2D& touched) {
    lock();
    jump({0, 20, 0});
    set_scale(0.5f);
    finish_burst(touched.game_object());
    manager().ActiveArmPyodine();
}

void register_arm_level() {
    auto& r = engine::Registry::instance();
    // "dirtyCotton" and "injuries" are this step's names for the inherited `overlay` and
    // `watched`, so renaming the strings would cut the link to the scene's data.
    r.add<ArmCottonInjuryCollision>("GeneralHospital_Module.ArmCottonInjuryCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("dirtyCotton", &ArmCottonInjuryCollision::overlay)
        .field<std::vector<engine::Ref<engine::Image>>>("injuries", &ArmCottonInjuryCollision::watched)
        .field("injury", &ArmCottonInjuryCollision::injury)
        .field("_WoundBloodTween", &ArmCottonInjuryCollision::_WoundBloodTween);
    r.add<ArmTissueCollision>("GeneralHospital_Module.ArmTissueCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("dirtyTissue", &ArmTissueCollision::overlay)
        .field("blood", &ArmTissueCollision::blood);
}

}  // namespace GeneralHospital_Module
