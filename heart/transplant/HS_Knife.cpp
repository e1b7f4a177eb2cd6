/*
 * Turns downward drags on the snapped scalpel into a growing cut. on_target snaps it on and
 * unlocks it, KnifeDrag moves it and fills the two images step by step, and the fill of the blood
 * image is the progress that decides when KnifeMoveBack ends the step. Calls that come too close
 * together lock the tool until EnableKnife runs.
 */
#include "heart/transplant/HS_Knife.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "heart/HeartTween.h"
#include "heart/checkup/SP_Slowdown.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

void HS_Knife::Awake() {
    HS_StrokeTool::Awake();
    _slowdown = engine::find_object_of_type<SP_Slowdown>();
}

void HS_Knife::on_target(engine::Collider2D& other) {
    snapOnto(other.game_object());
    heart::move_local(game_object(), {44, -30, 0}, 0.1f);
    blood_image->set_enabled(true);
    cut_image->set_enabled(true);
    knife_collider = &other.game_object();
    _sc->PlayCollisionSound();
    setMovingTag("MoveToolTag");
}

void HS_Knife::KnifeDrag() {
    blood_image->set_enabled(true);
    float now = engine::Time::time();
    bool down = strokeDown();
    if (movingFree() && down && blood_image->fill_amount() < 1) {
        currentTime = now;
        if (currentTime - previousTime < 0.005f) {
            setMovingTag("Untagged");
            _slowdown->ShowPopup();
            invoke("EnableKnife", 2);
        } else {
            engine::Vector3 p = transform().local_position();
            transform().set_local_position({p.x, p.y - 3.5f, 0});
            // After 164 strokes the blood line is full, the scalpel is 574 units lower and the cut
            // line stands at about 0.90. The blood fill alone ends the step.
            blood_image->set_fill_amount(blood_image->fill_amount() + 0.0061f);
            cut_image->set_fill_amount(cut_image->fill_amount() + 0.0055f);
            if (blood_image->fill_amount() >= 1) {
                game_object().set_tag("Untagged");
                finishParticles(*knife_collider, {0, -250, -10});
                pop(game_object());
                start_sequence("KnifeMoveBack");
            }
        }
    }
    // Updated on calls without a stroke too, so the gap is measured from the last call, not from
    // the last cut.
    previousTime = now;
}

void HS_Knife::EnableKnife() {
    setMovingTag("MoveToolTag");
}

engine::Sequence HS_Knife::KnifeMoveBack() {
    co_await engine::Wait{0.5f};
    comeBackAndLeave();
    _manager->EnableTool(3);
}

void HS_Knife::register_type() {
    engine::Registry::instance()
        .add<HS_Knife>("HS_Knife")
        .base<HS_StrokeTool>()
        .field("blood_image", &HS_Knife::blood_image)
        .field("cut_image", &HS_Knife::cut_image)
        .method("KnifeDrag", &HS_Knife::KnifeDrag)
        .method("EnableKnife", &HS_Knife::EnableKnife)
        .sequence("KnifeMoveBack", &HS_Knife::KnifeMoveBack);
}

}  // namespace heart
