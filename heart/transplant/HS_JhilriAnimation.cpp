/*
 * Carries out the tap on the in-place picture for all eight colliders. JhilriClick finds the
 * collider through the tool's parent, looks up its row, marks that side as done, moves tool and
 * organ, and then calls the check for the row's turn. A check does nothing until both sides are
 * marked, in either order; then it opens what comes next and lets the tool leave, and the first
 * three also advance the turn number in HS_Jhilri. The side flags are not cleared here, so the
 * turns run through once.
 */
#include "heart/transplant/HS_JhilriAnimation.h"

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "heart/Constans.h"
#include "heart/HeartTween.h"
#include "heart/transplant/HS_Handtray.h"
#include "heart/transplant/HS_Jhilri.h"
#include "heart/transplant/HS_Strecher.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

namespace {

enum class Check { RemoveJhilri, RemoveLungs, LungsBack, JhilriBack };
// The order is the index into the organs array in JhilriClick, so the two must change together.
enum class Organ { JhilriLeft, JhilriRight, LungLeft, LungRight };
// Indexes the groups array in JhilriClick in the same way. Taking out the lungs has no group of
// its own: those rows use Jhilri.
enum class Group { Jhilri, LungBack, JhilriBack };

// flag is a pointer to member, so the row itself names the bool that a tap sets; the positions are
// local ones, relative to each object's parent.
struct Row {
    bool HS_JhilriAnimation::*flag;
    engine::Vector3 tool;
    Organ organ;
    engine::Vector3 organAt;
    Check check;
    Group particlesUnder;
    engine::Vector3 particlesAt;
};

const std::map<std::string, Row>& rows() {
    using A = HS_JhilriAnimation;
    // Example: a tap on LungCollider_left sets lung_l and slides the tool from x -48, where
    // HS_Jhilri snapped it, to -167, and the left lung to (-300, 50). LungBack_left later moves
    // that same lung to (-180, 50).
    static const std::map<std::string, Row> table = {
        {"JhilriCollider_left",
         {&A::jhilri_l,
          {-230, 140, 0},
          Organ::JhilriLeft,
          {-320, 0, 0},
          Check::RemoveJhilri,
          Group::Jhilri,
          {-90, 0, -10}}},
        {"JhilriCollider_right",
         {&A::jhilri_r,
          {230, 140, 0},
          Organ::JhilriRight,
          {320, 0, 0},
          Check::RemoveJhilri,
          Group::Jhilri,
          {180, 0, -10}}},
        {"LungCollider_right",
         {&A::lung_r,
          {167, 140, 0},
          Organ::LungRight,
          {300, 50, 0},
          Check::RemoveLungs,
          Group::Jhilri,
          {180, 0, -10}}},
        {"LungCollider_left",
         {&A::lung_l,
          {-167, 140, 0},
          Organ::LungLeft,
          {-300, 50, 0},
          Check::RemoveLungs,
          Group::Jhilri,
          {-100, 0, -10}}},
        {"LungBack_left",
         {&A::lungback_l,
          {210, 140, 0},
          Organ::LungLeft,
          {-180, 50, 0},
          Check::LungsBack,
          Group::LungBack,
          {-65, -30, -10}}},
        {"LungBack_right",
         {&A::lungback_r,
          {-205, 140, 0},
          Organ::LungRight,
          {180, 50, 0},
          Check::LungsBack,
          Group::LungBack,
          {65, -30, -10}}},
        {"JhilriBack_left",
         {&A::jhilriback_l,
          {278, 140, 0},
          Organ::JhilriLeft,
          {-120, 50, 0},
          Check::JhilriBack,
          Group::JhilriBack,
          {-70, 0, -10}}},
        {"JhilriBack_right",
         {&A::jhilriback_r,
          {-278, 140, 0},
          Organ::JhilriRight,
          {120, 50, 0},
          Check::JhilriBack,
          Group::JhilriBack,
          {70, 0, -10}}},
    };
    return table;
}

}  // namespace

void HS_JhilriAnimation::Start() {
    _jhilriScript = engine::find_object_of_type<HS_Jhilri>();
    _tray = engine::find_object_of_type<HS_Handtray>();
    _manager = engine::find_object_of_type<HS_Tools>();
    _sc = engine::find_object_of_type<SoundController>();
}

void HS_JhilriAnimation::JhilriClick() {
    _jhilriScript->HintRight->set_active(false);
    _jhilriScript->HintLeft->set_active(false);
    if (compare_tag("Untagged")) return;
    // While the tool sits on a target its parent is that collider; with no parent, or one whose
    // name is not in the table, the tap does nothing beyond hiding the hints.
    engine::Transform* at = tray_jhilri->transform().parent();
    if (!at) return;
    parent = &at->game_object();
    auto it = rows().find(parent->name());
    if (it == rows().end()) return;
    const Row& row = it->second;
    this->*row.flag = true;
    heart::move_local(*tray_jhilri, row.tool, 0.5f);
    engine::Ref<engine::GameObject> organs[] = {jhilri_left, jhilri_right, lung_left, lung_right};
    heart::move_local(*organs[static_cast<int>(row.organ)], row.organAt, 0.5f);
    // Has to come before the checks: endTurn sets this tag to "Untagged" when the turn is over,
    // and setting it later would undo that.
    tray_jhilri->set_tag("MoveToolTag");
    _jhilriScript->start_sequence("JhilriBack");
    switch (row.check) {
        case Check::RemoveJhilri:
            CheckRemoveJhilri();
            break;
        case Check::RemoveLungs:
            CheckRemoveLungs();
            break;
        case Check::LungsBack:
            CheckLungsBack();
            break;
        case Check::JhilriBack:
            CheckJhilriBack();
            break;
    }
    engine::Ref<engine::GameObject> groups[] = {jhilri_coll, lungback_coll, jhilriback_coll};
    _manager->PlayFinishParticles(groups[static_cast<int>(row.particlesUnder)].get(), row.particlesAt);
    _sc->PlayJhilriSound();
}

// The 1.4 s leave room for JhilriBack, whose picture change comes 0.95 s after the tap.
void HS_JhilriAnimation::endTurn() {
    tray_jhilri->set_tag("Untagged");
    _jhilriScript->invoke("MoveOut", 1.4f);
}

void HS_JhilriAnimation::CheckRemoveJhilri() {
    if (!jhilri_l || !jhilri_r) return;
    lung_coll->set_active(true);
    _jhilriScript->turn = 1;
    endTurn();
    start_sequence(NextTool(6));
}

void HS_JhilriAnimation::CheckRemoveLungs() {
    if (!lung_l || !lung_r) return;
    lungback_coll->set_active(true);
    _jhilriScript->turn = 2;
    endTurn();
    if (Constans::GP_NO == 2 || Constans::GP_NO == 3) {
        // These levels have no sub-game after the lungs: they end here, once the remover has slid out.
        if (!levelEnding) _manager->invoke("ShowWellDonePopup", 1.65f);
        // Both lung flags stay set, so a further call would pass the check above again; this keeps
        // the popup to one request. Its 1.65 s are the 1.4 s before MoveOut plus the 0.25 s slide.
        levelEnding = true;
    } else {
        start_sequence(NextTool(7));
    }
}

// Unlike the two checks before it, this one enables no tool: the tray is called instead, and the
// same remover goes on with the last pair of colliders.
void HS_JhilriAnimation::CheckLungsBack() {
    if (!lungback_l || !lungback_r) return;
    _tray->invoke("BringTrayWithSkeleton", 1);
    jhilriback_coll->set_active(true);
    _jhilriScript->turn = 3;
    endTurn();
}

void HS_JhilriAnimation::CheckJhilriBack() {
    if (!jhilriback_l || !jhilriback_r) return;
    // Looked up only now, while the other helpers are found in Start. The turn number stays at 3,
    // as this was the last turn.
    _strecher = engine::find_object_of_type<HS_Strecher>();
    _strecher->set_handle_open(true);
    _strecher->handle_hint->set_active(true);
    endTurn();
}

engine::Sequence HS_JhilriAnimation::NextTool(int no) {
    co_await engine::Wait{1};
    _manager->EnableTool(no);
}

void HS_JhilriAnimation::register_type() {
    using A = HS_JhilriAnimation;
    engine::Registry::instance()
        .add<A>("HS_JhilriAnimation")
        .field("tray_jhilri", &A::tray_jhilri)
        .field("jhilri_left", &A::jhilri_left)
        .field("jhilri_right", &A::jhilri_right)
        .field("lung_left", &A::lung_left)
        .field("lung_right", &A::lung_right)
        .field("jhilri_coll", &A::jhilri_coll)
        .field("lung_coll", &A::lung_coll)
        .field("lungback_coll", &A::lungback_coll)
        .field("jhilriback_coll", &A::jhilriback_coll)
        .method("JhilriClick", &A::JhilriClick)
        .method("CheckRemoveJhilri", &A::CheckRemoveJhilri)
        .method("CheckRemoveLungs", &A::CheckRemoveLungs)
        .method("CheckLungsBack", &A::CheckLungsBack)
        .method("CheckJhilriBack", &A::CheckJhilriBack)
        .sequence("NextTool", &A::NextTool);
}

}  // namespace heart
