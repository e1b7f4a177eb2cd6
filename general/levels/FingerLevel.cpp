/*
 * Closes the three rubbing steps of the finger level and registers their types. Each on_complete
 * locks and shrinks its tool, puts it back and asks the manager for the next one: pyodine after
 * the first cotton, the tweezer after the tissue, the bandage after the second cotton.
 */
#include "general/levels/FingerLevel.h"

#include "engine/Reflection.h"

namespace GeneralHospital_Module {

void FingerCottonCollision::on_complete(engine::Collider2D& touched) {
    own_box(false);
    lock();
    set_scale(0.5f);
    jump({0, 0, 0});
    manager().ActivePyodine();
    finish_burst(touched.game_object());
    // The colour tween is optional: a scene that leaves it empty loses the effect, not the step.
    if (tweenColor) tweenColor->set_enabled(true);
}

void FingerTissueCollision::Awake() {
    RubStep::Awake();
    // The watched list is built from the two named fields, which are what the scene fills in. It
    // is assigned after the base Awake and replaces whatever the list held.
    watched = {swelling, clotBlood};
}

void FingerTissueCollision::on_complete(engine::Collider2D& touched) {
    lock();
    jump({0, 20, 0});
    set_scale(0.5f);
    manager().ActiveFingerTweezer();
    finish_burst(touched.game_object());
}

// The touched collider is ignored because several injuries are watched; the burst plays on steels
// instead. If steels is empty the burst is skipped, but the bandage still comes.
void FingerCottonInjruyCollision::on_complete(engine::Collider2D&) {
    lock();
    jump({0, 0, 0});
    set_scale(0.5f);
    manager().ActiveFingerBandage();
    if (steels) finish_burst(*steels);
}

void register_finger_level() {
    auto& r = engine::Registry::instance();
    r.add<FingerCottonCollision>("GeneralHospital_Module.FingerCottonCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("dirtyCotton", &FingerCottonCollision::overlay)
        .field("tweenColor", &FingerCottonCollision::tweenColor);
    r.add<FingerTissueCollision>("GeneralHospital_Module.FingerTissueCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("dirtyTissue", &FingerTissueCollision::overlay)
        .field("swelling", &FingerTissueCollision::swelling)
        .field("clotBlood", &FingerTissueCollision::clotBlood);
    r.add<FingerCottonInjruyCollision>("GeneralHospital_Module.FingerCottonInjruyCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("dirtyCotton", &FingerCottonInjruyCollision::overlay)
        .field<std::vector<engine::Ref<engine::Image>>>("injuries", &FingerCottonInjruyCollision::watched)
        .field("steels", &FingerCottonInjruyCollision::steels);
}

}  // namespace GeneralHospital_Module
