/*
 * Takes the tongs through three contacts, chosen in on_target by the name of the collider they
 * meet. The first grips bad_heart and gives the drag back through the hand picture's tag, the
 * second runs PutHeartOnTray, and the third runs MassageHeart, which ends in TongBack and the next
 * tool. The steps rely on waits that outlast the glides before them, so durations and waits must
 * be changed together.
 */
#include "heart/transplant/HS_Tongs.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Handtray.h"
#include "heart/transplant/HS_HeartMachine.h"
#include "heart/transplant/HS_Tools.h"
#include "heart/transplant/Heart_Animation.h"

namespace heart {

using engine::EaseType;

HS_Tongs::HS_Tongs() {
    pickUpScale = engine::Vector3{-1, 1, 1};
}

void HS_Tongs::Start() {
    tong_inpos = &heart::child(moving(), 0);
    _tray = engine::find_object_of_type<HS_Handtray>();
    _heartmachine = engine::find_object_of_type<HS_HeartMachine>();
    // This component on bad_heart is the one MassageHeart later tells to beat.
    _heartani = &heart::need<Heart_Animation>(*bad_heart);
}

// The closed picture is the child and the open one its parent; one is enabled exactly when the
// other is not.
void HS_Tongs::showClosed(bool closed) {
    heart::need<engine::Image>(*tong_inpos).set_enabled(closed);
    heart::need<engine::Image>(moving()).set_enabled(!closed);
}

void HS_Tongs::ShowTrayPicture() {
    HS_Tool::ShowTrayPicture();
    showClosed(false);
}

bool HS_Tongs::is_target(const engine::Collider2D& other) const {
    return other.name() == "TongCollider" || other.name() == "Handtray" ||
           other.name() == "TongMassageCollider";
}

void HS_Tongs::on_target(engine::Collider2D& other) {
    engine::GameObject& target = other.game_object();
    if (other.name() == "TongCollider") {
        // The lock stays on after the grip. may_follow also accepts a free hand picture, so
        // AfterCollision can let the tongs move again by tagging that picture alone.
        lock();
        heart::need<engine::BoxCollider2D>(target).set_enabled(false);
        showClosed(true);
        // Reparenting comes before the tweens because their local positions and angles are read in
        // the target's space.
        move_under(target);
        transform().set_local_scale({-1, 1, 1});
        heart::rotate_local_z(game_object(), 255, 0.2f, EaseType::Linear);
        heart::move_local(game_object(), {-93, 66, 0}, 0.2f);
        // Waits 0.25 s so that the 0.2 s turn and glide are over before the heart is hung on the
        // tongs.
        invoke("AfterCollision", 0.25f);
        _tray->start_sequence("BringTray", 0.5f);
        tong_hint->set_active(false);
    } else if (other.name() == "Handtray") {
        // The tool is already locked from the grip, so the hand picture's tag is what has to be
        // cleared to stop the drag.
        setMovingTag("Untagged");
        setColliderEnabled(false);
        heart::need<engine::BoxCollider2D>(target).set_enabled(false);
        move_under(target);
        start_sequence("PutHeartOnTray");
        _sc->PlayMetalSound();
    } else {
        lock();
        heart::need<engine::BoxCollider2D>(target).set_enabled(false);
        setColliderEnabled(false);
        move_under(target);
        showClosed(true);
        heart::rotate_local_z(game_object(), 260, 0.2f, EaseType::Linear);
        heart::move_local(game_object(), {-102, 97, 0}, 0.2f, EaseType::Linear);
        start_sequence("MassageHeart");
        tong_hint->set_active(false);
    }
}

void HS_Tongs::AfterCollision() {
    // Parent first, then scale and angle: the local values below are meant relative to the tongs.
    bad_heart->transform().set_parent(&transform());
    bad_heart->transform().set_local_scale({1, -1, 1});
    bad_heart->transform().set_local_euler_angles({0, 0, 75});
    bad_heart->transform().set_as_first_sibling();
    setMovingTag("MoveToolTag");
}

engine::Sequence HS_Tongs::PutHeartOnTray() {
    co_await engine::Wait{0.1f};
    heart::rotate_local_z(game_object(), 340, 0.5f);
    heart::move_local(game_object(), {-80, 70, 0}, 0.5f);
    // The negative x keeps the tongs mirrored while they shrink.
    heart::scale_to(game_object(), {-0.7f, 0.7f, 0.7f}, 0.5f);
    _tray->start_sequence("TrayBack", 0.3f);
    _heartmachine->start_sequence("BringMachine", 1.0f);
    co_await engine::Wait{3};
    // The tongs still hang under the tray here, so their parent is the tray. The heart must change
    // over before move_under below, or it would leave with the tongs.
    bad_heart->transform().set_parent(&heart::parent(game_object()).transform());
    bad_heart->transform().set_as_first_sibling();
    move_under(*bottom_tray);
    transform().set_local_position({-500, 0, 0});
    transform().set_local_scale({1, 1, 1});
    transform().set_local_euler_angles({0, 0, 0});
    ShowTrayPicture();
    co_await engine::Wait{5};
    // Opens the massage target 8.1 s after the drop (0.1 + 3 + 5), when the tongs have long been
    // reset and parked at x = -500.
    TongMassgeHeartCollider->set_enabled(true);
    setColliderEnabled(true);
}

engine::Sequence HS_Tongs::MassageHeart() {
    heart::need<engine::TweenScale>(*tong_inpos).set_enabled(true);
    co_await engine::Wait{3};
    _heartani->StartHeartBeat();
    _sc->PlayHeartBeat();
    heart::need<engine::TweenScale>(*tong_inpos).set_enabled(false);
    co_await engine::Wait{2};
    finishParticles(TongMassgeHeartCollider->game_object(), {0, 0, -10});
    TongBack();
    co_await engine::Wait{1};
    _manager->EnableTool(5);
}

void HS_Tongs::TongBack() {
    move_under(*bottom_tray);
    showClosed(false);
    heart::move_local(game_object(), home, 0.3f);
    heart::rotate_local_z(game_object(), 0, 0.3f);
    heart::move_local(moving(), {0, 0, 0}, 0.3f);
    heart::rotate_local_z(moving(), 0, 0.3f);
    // The glides take 0.3 s, so at 0.31 s the tongs are back in place when their picture changes.
    invoke("ChangeImages", 0.31f);
    heart::move_local(game_object(), {500, 0, 0}, 0.3f, EaseType::EaseInBack, 0.31f);
}

void HS_Tongs::register_type() {
    // AfterCollision, PutHeartOnTray and MassageHeart are started by these strings, so a rename
    // has to change both places.
    engine::Registry::instance()
        .add<HS_Tongs>("HS_Tongs")
        .base<HS_Tool>()
        .field("bad_heart", &HS_Tongs::bad_heart)
        .field("TongMassgeHeartCollider", &HS_Tongs::TongMassgeHeartCollider)
        .field("tong_hint", &HS_Tongs::tong_hint)
        .method("AfterCollision", &HS_Tongs::AfterCollision)
        .method("TongBack", &HS_Tongs::TongBack)
        .sequence("PutHeartOnTray", &HS_Tongs::PutHeartOnTray)
        .sequence("MassageHeart", &HS_Tongs::MassageHeart);
}

}  // namespace heart
