/*
 * Lets one tool serve eight colliders by looking up the collider's name in a table of placements.
 * is_target filters by that table, on_target snaps the tool to the row's position and makes the
 * in-place picture tappable, and JhilriBack brings the tool home after the tap. The turn number
 * selects which pair of hints is shown; this code only reads it, and HS_JhilriAnimation advances
 * it.
 */
#include "heart/transplant/HS_Jhilri.h"

#include <map>
#include <string>

#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

namespace {

// How the tool sits on one collider: a scaleX of -1 mirrors it, and membrane marks the targets
// that obey the toolMove pause.
struct Snap {
    bool rightHint;
    engine::Vector3 position;
    float scaleX;
    bool membrane;
};

// The keys are collider names and match those of rows() in HS_JhilriAnimation.cpp, so a renamed
// collider needs both tables changed. The sides swap between taking out and putting back:
// LungCollider_left is unmirrored at x -48, LungBack_left mirrored at x 85.
const std::map<std::string, Snap>& snaps() {
    static const std::map<std::string, Snap> table = {
        {"JhilriCollider_left", {false, {-40, 140, 0}, 1, true}},
        {"JhilriCollider_right", {true, {40, 140, 0}, -1, true}},
        {"LungCollider_right", {true, {55, 140, 0}, -1, false}},
        {"LungCollider_left", {false, {-48, 140, 0}, 1, false}},
        {"LungBack_left", {true, {85, 140, 0}, -1, false}},
        {"LungBack_right", {false, {-85, 140, 0}, 1, false}},
        {"JhilriBack_left", {true, {100, 140, 0}, -1, false}},
        {"JhilriBack_right", {false, {-100, 140, 0}, 1, false}},
    };
    return table;
}

}  // namespace

void HS_Jhilri::Awake() {
    HS_Tool::Awake();
    jhilri_inpos = &heart::child(moving(), 0);
}

void HS_Jhilri::ShowHandPicture() {
    trayPicture->set_enabled(false);
    heart::need<engine::Image>(moving()).set_enabled(true);
}

void HS_Jhilri::ShowTrayPicture() {
    trayPicture->set_enabled(true);
    heart::need<engine::Image>(moving()).set_enabled(false);
    heart::need<engine::Image>(*jhilri_inpos).set_enabled(false);
    // Undoes the mirroring of on_target, or the tool would lie mirrored in the tray.
    transform().set_local_scale({1, 1, 1});
    setColliderEnabled(true);
}

// Switches just the pair of the current turn, so hints that are on have to be hidden before turn
// moves on.
void HS_Jhilri::showTurnHints(bool on) {
    switch (turn) {
        case 0:
            jhilriremove_hint_l->set_active(on);
            jhilriremove_hint_r->set_active(on);
            break;
        case 1:
            lungsremove_hint_l->set_active(on);
            lungsremove_hint_r->set_active(on);
            break;
        case 2:
            lungback_hint_l->set_active(on);
            lungback_hint_r->set_active(on);
            break;
        case 3:
            jhilriback_hint_l->set_active(on);
            jhilriback_hint_r->set_active(on);
            break;
        default:
            break;
    }
}

void HS_Jhilri::hide_hint() {
    showTurnHints(false);
    HintRight->set_active(false);
    HintLeft->set_active(false);
}

bool HS_Jhilri::is_target(const engine::Collider2D& other) const {
    auto it = snaps().find(other.name());
    return it != snaps().end() && (!it->second.membrane || toolMove);
}

void HS_Jhilri::on_target(engine::Collider2D& other) {
    // at() throws for an unknown name, so is_target must have accepted the collider first.
    const Snap& snap = snaps().at(other.name());
    engine::GameObject& target = other.game_object();
    (snap.rightHint ? HintRight : HintLeft)->set_active(true);
    attachTo(target);
    heart::need<engine::BoxCollider2D>(target).set_enabled(false);
    heart::move_local(game_object(), snap.position, 0.1f);
    heart::need<engine::Image>(moving()).set_enabled(false);
    jhilri_inpos->set_tag("MoveToolTag");
    heart::need<engine::Image>(*jhilri_inpos).set_enabled(true);
    heart::need<engine::Image>(heart::child(target, 0)).set_enabled(false);
    transform().set_local_scale({snap.scaleX, 1, 1});
    pop(game_object());
    _sc->PlayCollisionSound();
    // For 0.1 s no other membrane target is accepted, so brushing both sides at once uses up just
    // one; lung targets start no such pause.
    if (snap.membrane) {
        toolMove = false;
        start_sequence("WaitForSec");
    }
}

engine::Sequence HS_Jhilri::WaitForSec() {
    co_await engine::Wait{0.1f};
    toolMove = true;
}

engine::Sequence HS_Jhilri::JhilriBack() {
    // Longer than the 0.5 s pull started by JhilriClick, so the tool finishes that move before it
    // goes home; the pictures change 0.25 s later, 0.95 s after the tap.
    co_await engine::Wait{0.7f};
    returnToSlot();
    invoke("ChangeImages", 0.25f);
}

void HS_Jhilri::MoveOut() {
    slideOut(0.25f, 0);
}

void HS_Jhilri::register_type() {
    engine::Registry::instance()
        .add<HS_Jhilri>("HS_Jhilri")
        .base<HS_Tool>()
        .field("turn", &HS_Jhilri::turn)
        .field("jhilriremove_hint_l", &HS_Jhilri::jhilriremove_hint_l)
        .field("jhilriremove_hint_r", &HS_Jhilri::jhilriremove_hint_r)
        .field("lungsremove_hint_l", &HS_Jhilri::lungsremove_hint_l)
        .field("lungsremove_hint_r", &HS_Jhilri::lungsremove_hint_r)
        .field("jhilriback_hint_l", &HS_Jhilri::jhilriback_hint_l)
        .field("jhilriback_hint_r", &HS_Jhilri::jhilriback_hint_r)
        .field("lungback_hint_l", &HS_Jhilri::lungback_hint_l)
        .field("lungback_hint_r", &HS_Jhilri::lungback_hint_r)
        .field("HintRight", &HS_Jhilri::HintRight)
        .field("HintLeft", &HS_Jhilri::HintLeft)
        .method("MoveOut", &HS_Jhilri::MoveOut)
        .sequence("WaitForSec", &HS_Jhilri::WaitForSec)
        .sequence("JhilriBack", &HS_Jhilri::JhilriBack);
}

}  // namespace heart
