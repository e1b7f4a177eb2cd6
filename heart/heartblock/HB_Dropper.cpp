/*
 * Handles the dropper from landing on a spot to its return. on_target parks it and arms one press,
 * DropperPress starts the drop's animation, and the end of that animation calls DropperBack, which
 * resets the drop and either frees the tool for another spot or ends the play.
 */
#include "heart/heartblock/HB_Dropper.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/heartblock/HB_Artery.h"
#include "heart/heartblock/HB_Manager.h"

namespace heart {

void HB_Dropper::Awake() {
    HB_Tool::Awake();
    dropper_pressed = &heart::child(moving(), 0);
    drop = &heart::child(moving(), 1);
    _artery = engine::find_object_of_type<HB_Artery>();
}

void HB_Dropper::on_target(engine::Collider2D& other) {
    engine::GameObject& spot = other.game_object();
    lock();
    // With its collider off a spot cannot be hit twice, so collision_no counts different spots.
    heart::need<engine::BoxCollider2D>(spot).set_enabled(false);
    move_under(spot);
    // Comes after the change of parent because the offset is local: 60 across and 150 up from the
    // spot.
    heart::move_local(game_object(), {60, 150, 0}, 0.2f, engine::EaseType::Linear);
    moving().set_tag("MoveToolTag");
    this_collider = &heart::need<engine::Image>(spot);
    ++collision_no;
    heart::need<engine::Image>(heart::child(spot, 0)).set_enabled(false);
    showHints(false);
}

void HB_Dropper::DropperPress() {
    // The tag works as a latch: on_target sets it, the first press clears it, and further presses
    // do nothing until the next spot.
    if (moving().compare_tag("Untagged")) return;
    moving().set_tag("Untagged");
    heart::need<engine::Image>(*dropper_pressed).set_enabled(true);
    // Only the image component goes off; the object stays active, so its children, the pressed
    // picture and the drop, can still show.
    heart::need<engine::Image>(moving()).set_enabled(false);
    start_sequence(DropperAnimation());
    _sc->PlayCollisionSound();
}

void HB_Dropper::DropperUnpress() {
    heart::need<engine::Image>(*dropper_pressed).set_enabled(false);
    heart::need<engine::Image>(moving()).set_enabled(true);
}

engine::Sequence HB_Dropper::DropperAnimation() {
    heart::scale_to(*drop, {1, 1, 1}, 0.2f, engine::EaseType::Linear);
    co_await engine::Wait{0.2f};
    engine::Vector3 p = drop->transform().local_position();
    heart::move_local(*drop, {p.x, -150, p.z}, 0.2f, engine::EaseType::Linear);
    // Slightly longer than the 0.2 s fall, so the drop lands before it fades. DropperBack follows
    // about 0.61 s after the press (0.2 + 0.21 + 0.2), with the spot's own fade still running.
    co_await engine::Wait{0.21f};
    heart::need<engine::Image>(*drop).cross_fade_alpha(0, 0.5f, true);
    co_await engine::Wait{0.2f};
    this_collider->cross_fade_alpha(0, 0.5f, true);
    DropperBack();
}

void HB_Dropper::DropperBack() {
    _sc->particlesEffect();
    move_under(*bottom_tray);
    heart::move_local(game_object(), {0, 0, 0}, 0.25f);
    invoke("ChangeImages", 0.25f);
    drop->transform().set_local_scale({0, 0, 0});
    drop->transform().set_local_position({-54, -74, 0});
    // The drop faded out after its fall; without its alpha back the second drop would fall unseen.
    heart::need<engine::Image>(*drop).cross_fade_alpha(1, 0, true);
    // The count rose on landing: after the first drop it is 1 and the tool is tagged for use
    // again, after the second it is 2 and the popup closes.
    if (collision_no == 2) {
        _toolsManager->ToolBack(&game_object());
        _artery->invoke("PopupBack", 0.5f);
    } else {
        game_object().set_tag("MoveToolTag");
    }
}

void HB_Dropper::register_type() {
    engine::Registry::instance()
        .add<HB_Dropper>("HB_Dropper")
        .base<HB_Tool>()
        .field<std::vector<engine::Ref<engine::GameObject>>>("dropper_hints", &HB_Dropper::targetHints)
        .method("DropperPress", &HB_Dropper::DropperPress)
        .method("DropperUnpress", &HB_Dropper::DropperUnpress)
        .method("DropperBack", &HB_Dropper::DropperBack)
        .sequence("DropperAnimation", &HB_Dropper::DropperAnimation);
}

}  // namespace heart
