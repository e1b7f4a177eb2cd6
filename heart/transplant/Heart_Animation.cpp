/*
 * Animates a heart as a repeating two-picture beat and lets it be dragged into its holder. Start
 * begins the diseased beat; the repeats call small methods that start a sequence built by beat().
 * ChangeToFreshHeart swaps the picture, makes the heart draggable and opens the holder's collider,
 * after which on_target seats it and informs the tray, the manager and the machine. Sprite changes
 * go through heart_img, so Start must have run before them.
 */
#include "heart/transplant/Heart_Animation.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "heart/HeartMotions.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Handtray.h"
#include "heart/transplant/HS_HeartMachine.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

namespace {

const engine::Vector3 kBesideTheTray{-70, 95, 0};

}  // namespace

Heart_Animation::Heart_Animation() {
    followOffset = {-150, 150};
    lockedTag = "Untagged";
    // The same point that ChangeToFreshHeart moves the heart to, so a missed drop returns it
    // there.
    home = kBesideTheTray;
    targetName = "HeartParent";
}

void Heart_Animation::Start() {
    heart_img = &heart::need<engine::Image>(*heart);
    // Read before any drag, while the heart still hangs under its first parent.
    heartParent = &heart::parent(game_object());
    _tray = engine::find_object_of_type<HS_Handtray>();
    _heartmachine = engine::find_object_of_type<HS_HeartMachine>();
    _manager = engine::find_object_of_type<HS_Tools>();
    invoke_repeating("badheartbeat", 0.5f, 1.5f);
}

void Heart_Animation::badheartbeat() {
    start_sequence("badheartbeat_start");
}

void Heart_Animation::freshheartbeat() {
    start_sequence("freshheartbeat_start");
}

engine::Sequence Heart_Animation::beat(engine::Sprite first, engine::Sprite second, bool switchOnFirst) {
    // Seven entries of the first picture and seven of the second make 14; at 0.05 s each a beat
    // lasts 0.7 s and is over before the next one, 1.5 s after its start. switchOnFirst sets the
    // flag on the first seven; the second seven carry true.
    std::vector<heart::Frame> frames(7, heart::Frame{first, switchOnFirst});
    frames.insert(frames.end(), 7, heart::Frame{second, true});
    return heart::flip_sprites(heart_img, std::move(frames), 0.05f, 1);
}

engine::Sequence Heart_Animation::badheartbeat_start() {
    return beat(badheart_Sprite1, badheart_Sprite2, false);
}

engine::Sequence Heart_Animation::freshheartbeat_start() {
    return beat(freshheart_Sprite1, freshheart_Sprite2, true);
}

void Heart_Animation::StopHeartBeat() {
    // Cancels the repeat as well as the running beat; stopping the sequences alone would let the
    // next repeat start a new one.
    cancel_invoke();
    stop_all_sequences();
}

void Heart_Animation::StartHeartBeat() {
    // Adds a repeat without cancelling one that is running, so a caller that wants a single rhythm
    // calls StopHeartBeat first, as ReplaceFreshHeart does.
    invoke_repeating("freshheartbeat", 0.5f, 1.5f);
}

void Heart_Animation::ReplaceFreshHeart() {
    StopHeartBeat();
    // Without a fresh sprite the present picture stays.
    if (freshheart_Sprite1) heart_img->sprite = freshheart_Sprite1;
    StartHeartBeat();
}

void Heart_Animation::ChangeToFreshHeart() {
    if (freshheart_Sprite1) heart_img->sprite = freshheart_Sprite1;
    heart->set_tag("MoveToolTag");
    // The holder accepts a heart from this moment on.
    heart::need<engine::BoxCollider2D>(*heartParent).set_enabled(true);
    heart::move_local(*heart, kBesideTheTray, 0.25f);
    heart::rotate_local_z(*heart, -270, 0.25f);
}

void Heart_Animation::on_pick_up() {
    // Upright in the hand; -270, the same pose as 90 degrees, is how it lies beside the tray.
    heart::rotate_local_z(game_object(), 0, 0.25f);
}

void Heart_Animation::on_let_go() {
    heart::rotate_local_z(game_object(), -270, 0.25f);
}

void Heart_Animation::on_target(engine::Collider2D& place) {
    engine::GameObject& holder = place.game_object();
    // Locked first, so the finger no longer moves the heart while it glides into place.
    lock();
    // The holder becomes the parent before the tweens, which makes local zero the holder's centre.
    move_under(holder);
    transform().set_as_first_sibling();
    heart::need<engine::BoxCollider2D>(holder).set_enabled(false);
    heart::move_local(game_object(), {0, 0, 0}, 0.5f);
    heart::scale_to(game_object(), {1, 1, 1}, 0.5f);
    heart::rotate_local_z(game_object(), 0, 0.5f);
    _tray->start_sequence("TrayBack", 0.5f);
    _manager->PlayFinishParticles(&holder, {-20, 60, -10});
    _heartmachine->ChangePipeTags();
}

void Heart_Animation::register_type() {
    engine::Registry::instance()
        .add<Heart_Animation>("Heart_Animation")
        .base<kit::DragTool>()
        .field("heart", &Heart_Animation::heart)
        .field("badheart_Sprite1", &Heart_Animation::badheart_Sprite1)
        .field("badheart_Sprite2", &Heart_Animation::badheart_Sprite2)
        .field("freshheart_Sprite1", &Heart_Animation::freshheart_Sprite1)
        .field("freshheart_Sprite2", &Heart_Animation::freshheart_Sprite2)
        .method("badheartbeat", &Heart_Animation::badheartbeat)
        .method("freshheartbeat", &Heart_Animation::freshheartbeat)
        .method("StopHeartBeat", &Heart_Animation::StopHeartBeat)
        .method("StartHeartBeat", &Heart_Animation::StartHeartBeat)
        .method("ReplaceFreshHeart", &Heart_Animation::ReplaceFreshHeart)
        .method("ChangeToFreshHeart", &Heart_Animation::ChangeToFreshHeart)
        .sequence("badheartbeat_start", &Heart_Animation::badheartbeat_start)
        .sequence("freshheartbeat_start", &Heart_Animation::freshheartbeat_start);
}

}  // namespace heart
