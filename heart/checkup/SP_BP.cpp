/*
 * Lays the cuff on the patient and later takes it back to the tray. Landing on the target tags the
 * hand picture for clicks and brings the pump; control then lies with SP_BPMachine, which starts
 * BPBack by its registered name once the pumping is complete. The character number picks the pose,
 * and the level number picks both the hint and the tool that follows.
 */
#include "heart/checkup/SP_BP.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "heart/Constans.h"
#include "heart/HeartTween.h"
#include "heart/checkup/SP_BPMachine.h"

namespace heart {

int SP_BP::hintNumber() const {
    return Constans::GP_NO == 1 ? 3 : 2;
}

// For an unlisted character both callers skip the move but still do the rest of their work.
std::optional<engine::Vector3> SP_BP::pose() {
    switch (Constans::CHAR_NO) {
        case 1:
            return engine::Vector3{151, 80, 0};
        case 2:
            return engine::Vector3{142, 162, 0};
        case 3:
        case 4:
        case 5:
            return engine::Vector3{147, 54, 0};
        default:
            return std::nullopt;
    }
}

void SP_BP::Awake() {
    StationTool::Awake();
    _bpmachine = engine::find_object_of_type<SP_BPMachine>();
    if (Hint) Hint->set_active(false);
}

void SP_BP::HintDhekaDO() {
    if (auto p = pose()) heart::move_local(*HintObject, *p, 0.02f);
    HintObject->set_active(true);
}

void SP_BP::on_target(engine::Collider2D& other) {
    attachTo(other.game_object());
    if (auto p = pose()) heart::move_local(game_object(), *p, 0.2f);
    handPicture->set_tag("ClickToolTag");
    _bpmachine->BringMachine();
    if (Hint) Hint->set_active(true);
    startPop(game_object());
    _manager->DisbaleHint(hintNumber());
    HintObject->set_active(false);
}

engine::Sequence SP_BP::BPBack() {
    co_await engine::Wait{0.5f};
    _manager->PlayFinishParticles(bp_collider.get());
    transform().set_parent(&bottom_tray->transform());
    heart::move_local(game_object(), {0, 0, 0}, 0.3f);
    co_await engine::Wait{0.3f};
    ShowTrayPicture();
    co_await engine::Wait{0.5f};
    heart::move_local(game_object(), home, 0.3f);
    switch (Constans::GP_NO) {
        case 1:
            _manager->EnableTool(4);
            break;
        case 2:
            _manager->EnableTool(6);
            break;
        case 3:
            _manager->EnableTool(5);
            break;
        default:
            break;
    }
}

void SP_BP::register_type() {
    engine::Registry::instance()
        .add<SP_BP>("SP_BP")
        .base<StationTool>()
        .field("bp_collider", &SP_BP::bp_collider)
        .field("Hint", &SP_BP::Hint)
        .sequence("BPBack", &SP_BP::BPBack);
}

}  // namespace heart
