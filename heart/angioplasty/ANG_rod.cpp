/*
 * Takes the catheter treatment from the drag to the end of the level. Contact with the arm plays
 * the injection, ShowStuntPopUp opens the close-up, and each call of StrechGandagi widens the
 * stent and the balloon by one step. Once the stent is wide enough, the stages start one another:
 * PumpScaleDown, CompressGandagi, MoveBackRod, MoveBackPopup and ShowLevelCompletePopup. No
 * counter records the pumping; the x scale of jaali is the only measure of progress.
 */
#include "heart/angioplasty/ANG_rod.h"

#include <map>
#include <string>
#include <vector>

#include "engine/BindWeak.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "heart/Constans.h"
#include "heart/HeartServices.h"
#include "heart/HeartTween.h"
#include "heart/Keys.h"
#include "heart/Lookup.h"
#include "heart/frame/HeartLevelEnd.h"
#include "kit/LevelEndServices.h"

namespace heart {

using engine::EaseType;

namespace {

engine::TweenPosition& position_tween(engine::GameObject& go) {
    return heart::need<engine::TweenPosition>(go);
}

void add_scale_x(engine::GameObject& go, float dx) {
    engine::Vector3 s = go.transform().local_scale();
    go.transform().set_local_scale({s.x + dx, s.y, s.z});
}

}  // namespace

ANG_rod::ANG_rod() {
    followOffset = {70, 150};
    targetName = "RodCollider";
}

void ANG_rod::Start() {
    findParts();
    // The level selection tells a return from a level end by this mark.
    _levelComplete->onLeave = [](bool) { Constans::OpenedNewSceane = true; };
    // Bound weakly because this handler needs the component, whereas onLeave captures nothing.
    _levelComplete->showAd = engine::bind_weak(this, &ANG_rod::ShowAd);
}

void ANG_rod::BeginDrag() {
    StationTool::BeginDrag();
    // Also on the placed catheter, whose drag is ignored.
    heart::move_local(game_object(), {4, -77, 0}, 0.02f, EaseType::Linear);
    HintObject->set_active(true);
}

// Calls the drag base directly and passes over StationTool::EndDrag, so hideGhostOnEndDrag does
// not run for this tool; the ghost is hidden here instead.
void ANG_rod::EndDrag() {
    HintObject->set_active(false);
    kit::DragTool::EndDrag();
}

// The catheter must be under the target before it moves, since (4, -85) is local to the target.
// attachTo also turns its box collider off.
void ANG_rod::on_target(engine::Collider2D& other) {
    attachTo(other.game_object());
    heart::move_local(game_object(), {4, -85, 0}, 0.2f, EaseType::Linear);
    _bicepInjectionPoint->set_active(true);
    rod_collider = &other.game_object();
    _manager->DisbaleHint(5);
    _sc->PlayLVL1Injection();
    _injectionLagaDo->set_enabled(true);
    HintObject->set_active(false);
}

void ANG_rod::ShowStuntPopUp() {
    start_sequence(EnablePopup());
}

// The popup gets 0.4 s to scale in before anything inside it changes. The stent and the balloon
// are put in place before the rod's tween starts, and the pump follows 2 s later, at 2.4 s.
engine::Sequence ANG_rod::EnablePopup() {
    heart::need<engine::TweenScale>(*rodPopup).set_enabled(true);
    _sc->PlayLvl1Pop();
    co_await engine::Wait{0.4f};
    _bicepInjectionPoint->set_active(false);
    jaali->transform().set_local_position({20, 8, 0});
    baloon->transform().set_local_position({17, 6, 0});
    position_tween(*rod).set_enabled(true);
    _sc->PlayLvl1PipeIn();
    co_await engine::Wait{2};
    position_tween(*pumpObj).set_enabled(true);
}

// The width is tested before it grows, so the call that reaches 1 still pumps and the next one
// ends the pumping. From an x scale of 0.88, three calls give 0.93, 0.98 and 1.03, and the fourth
// goes into the closing branch.
void ANG_rod::StrechGandagi() {
    if (jaali->transform().local_scale().x >= 1) {
        // Without this, another press would find the width still at 1 or more and start
        // PumpScaleDown again.
        heart::need<engine::Button>(*pumpCover).interactable = false;
        position_tween(*pumpObj).play_reverse();
        start_sequence(PumpScaleDown());
        return;
    }
    add_scale_x(*jaali, 0.05f);
    add_scale_x(*baloon, 0.05f);
    _sc->BlowBalloon();
    // Each of the two is tested by its own height, so one can stop shrinking while the other goes
    // on and the stent still opens.
    for (engine::GameObject* charbi : {charbi1.get(), charbi2.get()}) {
        engine::Vector3 s = charbi->transform().local_scale();
        if (s.y > 0) charbi->transform().set_local_scale({s.x, s.y - 0.085f, s.z});
    }
    if (pumpCover) engine::iTween::punch_scale(*pump, {0, -0.3f, 0}, 3);
}

// The wait gives the pump 0.7 s for its way back before it is scaled to nothing.
engine::Sequence ANG_rod::PumpScaleDown() {
    co_await engine::Wait{0.7f};
    pumpObj->transform().set_local_scale({0, 0, 0});
    CompressGandagi();
}

void ANG_rod::CompressGandagi() {
    heart::need<engine::Image>(*okButton).set_enabled(false);
    _sc->ReleaseBalloon();
    heart::scale_to(*baloon, {0.29f, 1, 1}, 1, EaseType::Linear);
    // The stent stays where it opened when the balloon leaves.
    jaali->transform().set_parent(&heart::parent(heart::parent(*baloon)).transform());
    // The balloon narrows for 1 s, so the rod starts back 0.4 s after that. The call goes by the
    // registered name, which has to stay the same in register_type.
    invoke("MoveBackRod", 1.4f);
}

// Runs the tween from EnablePopup backwards, so the rod leaves the way it came.
void ANG_rod::MoveBackRod() {
    SoundController::_sc->PlayLvl1PipeOut();
    position_tween(*rod).play_reverse();
    start_sequence(MoveBackPopup());
}

// The rod has about 2 s to withdraw before the close-up goes. rodPopup came in with its scale
// tween but leaves with its position tween, so it needs both components.
engine::Sequence ANG_rod::MoveBackPopup() {
    co_await engine::NextFrame{};
    heart::need<engine::ParticleSystem>(*bloodParticle).play();
    co_await engine::Wait{2};
    position_tween(*rodPopup).set_enabled(true);
    co_await engine::Wait{0.3f};
    _sc->PlayPopupWooshSound();
    TransParentLayer->set_active(true);
    ShowLevelCompletePopup();
}

// ANG_capsule also calls this in level 1, so it must not count on the catheter stages having run.
// Level 1 passes the unlock key of level 2; a level that is not in the map, such as 4, opens the
// popup with an empty list.
void ANG_rod::ShowLevelCompletePopup() {
    static const std::map<int, std::string> nextLevelKey = {
        {1, MyConstants::LEVEL_2_UNLOCK}, {2, MyConstants::LEVEL_3_UNLOCK}, {3, MyConstants::LEVEL_4_UNLOCK}};
    heart::log_level_event("Completed", Constans::GP_NO);
    auto key = nextLevelKey.find(Constans::GP_NO);
    // Before the popup writes this level's key: the bar shows the skill held before it.
    AssigneDrSkill();
    _levelComplete->Open(key == nextLevelKey.end() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{key->second});
}

// The popup's present value goes into doctor_skill and the result replaces it.
void ANG_rod::AssigneDrSkill() {
    _levelComplete->_skillLevel = heart::doctor_skill(_levelComplete->_skillLevel);
}

// Runs through the popup's showAd handler set in Start. The services are fetched at each call, not
// kept.
void ANG_rod::ShowAd() {
    kit::LevelEndServices::current().show_level_end_ad();
}

void ANG_rod::ShowRewardVedio() {
    _levelComplete->ShowRewardVedio();
}

void ANG_rod::RewardedVideoComplete() {
    _levelComplete->RewardedVideoComplete();
}

// Like the two reward methods above, this passes the call on, so _levelComplete must be set.
void ANG_rod::levelCompleted() {
    _levelComplete->DoneClick(false);
}

void ANG_rod::register_type() {
    engine::Registry::instance()
        .add<ANG_rod>("ANG_rod")
        .base<StationTool>()
        .field("_bicepInjectionPoint", &ANG_rod::_bicepInjectionPoint)
        .field("_injectionLagaDo", &ANG_rod::_injectionLagaDo)
        .field("rodPopup", &ANG_rod::rodPopup)
        .field("rod", &ANG_rod::rod)
        .field("jaali", &ANG_rod::jaali)
        .field("baloon", &ANG_rod::baloon)
        .field("charbi1", &ANG_rod::charbi1)
        .field("charbi2", &ANG_rod::charbi2)
        .field("pumpObj", &ANG_rod::pumpObj)
        .field("pumpCover", &ANG_rod::pumpCover)
        .field("pump", &ANG_rod::pump)
        .field("okButton", &ANG_rod::okButton)
        .field("bloodParticle", &ANG_rod::bloodParticle)
        .field("TransParentLayer", &ANG_rod::TransParentLayer)
        .field("_levelComplete", &ANG_rod::_levelComplete)
        .method("ShowStuntPopUp", &ANG_rod::ShowStuntPopUp)
        .method("StrechGandagi", &ANG_rod::StrechGandagi)
        .method("CompressGandagi", &ANG_rod::CompressGandagi)
        .method("MoveBackRod", &ANG_rod::MoveBackRod)
        .method("ShowLevelCompletePopup", &ANG_rod::ShowLevelCompletePopup)
        .method("levelCompleted", &ANG_rod::levelCompleted)
        .method("AssigneDrSkill", &ANG_rod::AssigneDrSkill)
        .method("ShowAd", &ANG_rod::ShowAd)
        .method("ShowRewardVedio", &ANG_rod::ShowRewardVedio)
        .method("RewardedVideoComplete", &ANG_rod::RewardedVideoComplete)
        .sequence("EnablePopup", &ANG_rod::EnablePopup)
        .sequence("PumpScaleDown", &ANG_rod::PumpScaleDown)
        .sequence("MoveBackPopup", &ANG_rod::MoveBackPopup);
}

}  // namespace heart
