#include "heart/checkup/SP_Cloth.h"

#include "engine/Reflection.h"
#include "heart/Lookup.h"

namespace heart {

void SP_Cloth::on_target(engine::Collider2D& other) {
    game_object().set_active(false);
    ch_img->set_enabled(false);
    engine::GameObject& onPatient = heart::child(other.game_object(), 0);
    onPatient.set_active(true);
    startPop(heart::child(onPatient, 0));
    _sc->PlayCollisionSound();
    // The station has no "ShowWellDonePopup" to ask for; the delayed call fires on the switched-off cloth.
    invoke("CallNextTool", 2);
}

void SP_Cloth::CallNextTool() {
    _manager->EnableTool(Nexttool);
}

void SP_Cloth::register_type() {
    engine::Registry::instance()
        .add<SP_Cloth>("SP_Cloth")
        .base<StationTool>()
        .field("ch_img", &SP_Cloth::ch_img)
        .field("Nexttool", &SP_Cloth::Nexttool)
        .method("CallNextTool", &SP_Cloth::CallNextTool);
}

}  // namespace heart
