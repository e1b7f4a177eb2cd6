/*
 * Seats the five loose teeth in the jaw through two objects that never call each other. The
 * dragged teeth hide themselves when their drag reaches the socket, while the socket reacts to
 * their collider by showing its own image. Both must therefore agree on tag and object name. The
 * socket's sequence then hands the turn to GameplayMainManager.
 */
#include "dentist/teeth/FiveTeeth.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

namespace dentist {

TeethAttachBack::TeethAttachBack() {
    targetTag = "TeethAttach";
    returnTime = MyConstants::moveBackSpeedMain;
    returnEase = engine::EaseType::Linear;
    lockedTag.clear();
}

void TeethAttachBack::Awake() {
    home = transform().local_position();
}

// Hides the teeth by switching off collider and image instead of destroying them. With canMove
// false, later drag calls are refused as well, so the seated teeth do not slide home.
void TeethAttachBack::on_target(engine::Collider2D& /*socket*/) {
    if (!canMove) return;
    canMove = false;
    forget_hold();
    if (auto* box = get_component<engine::Collider2D>()) box->set_enabled(false);
    if (auto* img = get_component<engine::Image>()) img->set_enabled(false);
    if (auto* b = SoundController_Dentist::live()) b->PlayTeethDetachedAttached();
}

void TeethAttachBack::register_type() {
    using T = TeethAttachBack;
    engine::Registry::instance()
        .add<T>("TeethAttachBack")
        .base<kit::DragTool>()
        .field("canMove", &T::canMove)
        .method("ObjectBeginDrag", &T::ObjectBeginDrag)
        .method("ObjectDrag", &T::ObjectDrag)
        .method("ObjectPointerUp", &T::ObjectPointerUp);
}

void TeethAttach::Start() {
    _gameplayMainManager = engine::find_object_of_type<GameplayMainManager>();
}

void TeethAttach::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* box = get_component<engine::Collider2D>();
    // The socket's own collider serves as the once-only mark: the first touch by "5Teeth" turns it
    // off, and later touches return here.
    if (other.name() != "5Teeth" || (box && !box->enabled())) return;
    if (box) box->set_enabled(false);
    if (auto* img = get_component<engine::Image>()) img->set_enabled(true);
    start_sequence("PopE");
}

engine::Sequence TeethAttach::PopE() {
    co_await dentist::pop(game_object());
    co_await engine::Wait{1};
    // An absolute local target, not a shift. The 0.5 s slide is not waited for, so the next tool
    // gets its turn while the tray is still leaving.
    if (tray) dentist::move_local(*tray, {-615, 0, 0}, 0.5f, engine::EaseType::Linear);
    if (_gameplayMainManager) _gameplayMainManager->NextTool();
}

void TeethAttach::register_type() {
    using T = TeethAttach;
    engine::Registry::instance().add<T>("TeethAttach").field("tray", &T::tray).sequence("PopE", &T::PopE);
}

}  // namespace dentist
