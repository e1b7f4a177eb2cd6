/*
 * Runs the treatments of four tools that work on the spot they are dropped on. Contact goes
 * through one fixed path, an optional sound, the hold and then the variant's treat, which starts a
 * timed coroutine. That coroutine plays the effect, finishes the target and starts
 * DoneRemovingDirt, which sends the tool home and counts the target. When countOne reports the
 * last one, the tool leaves for good: three variants do so through the shared leave, while the
 * massager ends the level itself. Targets are held in a Ref across waits, since they may be gone
 * when the coroutine resumes.
 */
#include "legclinic/tools/InPlaceTools.h"

#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "legclinic/frame/LevelFlow.h"
#include "legclinic/frame/SoundControllerScript.h"
#include "legclinic/tools/Targets.h"

namespace FootSurgery_Module {

using engine::Vector3;

namespace {
// How each variant takes hold of its target.
const InPlaceTool::Design kIceBag{std::nullopt, {.onTop = true, .under = true, .stays = false}};
// The only design with a touch sound. A tool stores a reference to its design, so these constants
// have to live as long as the tools do.
const InPlaceTool::Design kGel{LegSound::Gel, {.onTop = true, .under = true, .stays = false}};
const InPlaceTool::Design kSuction{std::nullopt, {.onTop = true, .under = true, .stays = true}};
const InPlaceTool::Design kMassager{std::nullopt, {.onTop = false, .under = false, .stays = false}};
}  // namespace

// Final, so a variant can change only its design and its treat. The hold is taken before treat, so
// each treatment starts on a target already locked on.
void InPlaceTool::on_contact(engine::GameObject& target) {
    if (design_.touchSound) leg_sound(*design_.touchSound);
    lockOn(target, design_.hold);
    treat(target);
}

// ToolIsOver comes before the move out, and the hand-over follows 0.3 seconds later, which gives
// the tool time to start leaving before the next one is called.
void InPlaceTool::leave() {
    MoveTool_Controller& c = controller();
    c.ToolIsOver();
    c.MoveOut();
    handOverIn(0.3f);
}

void InPlaceTool::register_type() {
    engine::Registry::instance().add<InPlaceTool>("FootSurgery_Module.InPlaceTool").base<LegTool>();
}

// ---- ice bag

IceBagToolScript::IceBagToolScript() : InPlaceTool(kIceBag) {}

// The particle object is made active but silent, so that treat needs nothing more than play.
void IceBagToolScript::Start() {
    if (iceParticles) {
        iceParticles->game_object().set_active(true);
        iceParticles->stop();
    }
}

void IceBagToolScript::treat(engine::GameObject& target) {
    leg_sound(LegSound::Ice);
    if (iceParticles) iceParticles->play();
    placeOn(target);
    start_sequence(StartDirtAnimationRoutine(&target));
}

engine::Sequence IceBagToolScript::StartDirtAnimationRoutine(engine::GameObject* target) {
    // The raw pointer is used only up to the first wait; after it the Ref tells whether the target
    // still exists.
    engine::Ref<engine::GameObject> spot = target;
    if (engine::GameObject* dirt = dirtOf(*target)) fade_alpha(*dirt, 0, 2);
    // As long as the fade above, so particles and sound stop just as the dirt has become fully
    // transparent.
    co_await engine::Wait{2};
    if (iceParticles) iceParticles->stop();
    leg_sound_stop(LegSound::Ice);
    leg_reaction("");
    if (spot) finish_particle_on(*spot);
    start_sequence(DoneRemovingDirt());
}

engine::Sequence IceBagToolScript::DoneRemovingDirt() {
    MoveTool_Controller& c = controller();
    c.MoveBack();
    // The count is taken before the pause and its result kept, so the decision to leave does not
    // depend on what happens during that second.
    bool last = countOne();
    co_await engine::Wait{1};
    if (!last) co_return;
    leave();
    // leave has already scheduled the hand-over by now; the flag adds the end of the level to it.
    if (hasToSetLevelPref) levelEnd();
}

void IceBagToolScript::register_type() {
    engine::Registry::instance()
        .add<IceBagToolScript>("FootSurgery_Module.IceBagToolScript")
        .base<InPlaceTool>()
        .field("iceParticles", &IceBagToolScript::iceParticles)
        .field("hasToSetLevelPref", &IceBagToolScript::hasToSetLevelPref)
        .sequence("DoneRemovingDirt", &IceBagToolScript::DoneRemovingDirt);
}

// ---- gel

GelToolScript::GelToolScript() : InPlaceTool(kGel) {}

// The entry for callers by name, which may pass null. A contact goes straight to ApplyRoutine with
// a real target.
void GelToolScript::Apply(engine::GameObject* target) {
    if (target) start_sequence(ApplyRoutine(target));
}

// The gel goes on 0.15 seconds after the tool is placed and the cut heals 1.5 seconds later, at
// 1.65 seconds. The support component is looked up again for the second step, because a pointer
// kept across the wait could be stale.
engine::Sequence GelToolScript::ApplyRoutine(engine::GameObject* target) {
    engine::Ref<engine::GameObject> spot = target;
    placeOn(*target);
    co_await engine::Wait{0.15f};
    GelToolSupportScript* gel = spot ? spot->get_component<GelToolSupportScript>() : nullptr;
    if (gel) gel->ApplyGel(&game_object());
    co_await engine::Wait{1.5f};
    start_sequence(DoneRemovingDirt());
    if (spot)
        if (auto* g = spot->get_component<GelToolSupportScript>()) g->HealCut();
}

// With targets left, the tool goes home and the sequence just runs out. At the last one it rests a
// further second before leave, so the return is seen before the exit.
engine::Sequence GelToolScript::DoneRemovingDirt() {
    MoveTool_Controller& c = controller();
    co_await engine::Wait{0.1f};
    c.MoveBack();
    c.isNotMoving();
    if (!countOne()) {
        co_await engine::Wait{0.45f};
        co_return;
    }
    co_await engine::Wait{1};
    leave();
    leg_reaction("");
    co_await engine::Wait{0.45f};
}

void GelToolScript::register_type() {
    engine::Registry::instance()
        .add<GelToolScript>("FootSurgery_Module.GelToolScript")
        .base<InPlaceTool>()
        .method("Apply", &GelToolScript::Apply)
        .sequence("DoneRemovingDirt", &GelToolScript::DoneRemovingDirt);
}

// ---- suction

SucktionToolScript::SucktionToolScript() : InPlaceTool(kSuction) {}

// Both a contact and a call by name come through here, hence the null test before any sound or
// particles start.
void SucktionToolScript::StartSucktionAnimation(engine::GameObject* target) {
    if (!target) return;
    leg_sound(LegSound::Suck);
    start_sequence(StartDirtAnimationRoutine(target));
    if (SuckingParticals) SuckingParticals->set_active(true);
}

// The two short waits give 0.3 seconds of hold before the dirt shrinks. The shrink lasts one
// second and the wait after it matches, so the spot is finished 1.3 seconds after placing.
engine::Sequence SucktionToolScript::StartDirtAnimationRoutine(engine::GameObject* target) {
    engine::Ref<engine::GameObject> spot = target;
    placeOn(*target);
    co_await engine::Wait{0.15f};
    co_await engine::Wait{0.15f};
    if (spot)
        if (engine::GameObject* dirt = dirtOf(*spot))
            engine::iTween::scale_to(*dirt, {{"scale", Vector3{0, 0, 0}},
                                             {"time", 1.0f},
                                             {"easetype", engine::EaseType::Linear},
                                             {"islocal", true}});
    co_await engine::Wait{1};
    leg_sound_stop(LegSound::Suck);
    leg_reaction("");
    if (spot) finish_particle_on(*spot);
    start_sequence(DoneRemovingDirt());
}

engine::Sequence SucktionToolScript::DoneRemovingDirt() {
    MoveTool_Controller& c = controller();
    // Switched off before the tool travels, so the particles do not run on the way home.
    if (SuckingParticals) SuckingParticals->set_active(false);
    c.MoveBack();
    bool last = countOne();
    co_await engine::Wait{1};
    if (!last) co_return;
    leg_reaction("");
    leave();
}

void SucktionToolScript::register_type() {
    engine::Registry::instance()
        .add<SucktionToolScript>("FootSurgery_Module.SucktionToolScript")
        .base<InPlaceTool>()
        .field("SuckingParticals", &SucktionToolScript::SuckingParticals)
        .method("StartSucktionAnimation", &SucktionToolScript::StartSucktionAnimation)
        .sequence("DoneRemovingDirt", &SucktionToolScript::DoneRemovingDirt);
}

// ---- massager

MassagerToolScript::MassagerToolScript() : InPlaceTool(kMassager) {}

void MassagerToolScript::DoMassage(engine::GameObject* target) {
    if (!target) return;
    leg_sound(LegSound::Machine);
    start_sequence(MassageRoutine(target));
}

// Three legs of 1.5 seconds, 4.5 in all: to (350, 545), down to (300, 65) while tilting to -45,
// then back up while turning upright. The target plays no part in the movement; it is needed only
// for the finishing particles.
engine::Sequence MassagerToolScript::MassageRoutine(engine::GameObject* target) {
    engine::Ref<engine::GameObject> spot = target;
    // A stroke in the tool's parent's coordinates, wherever the target lies.
    mood("CharacterIsHappy");
    move_local(game_object(), {350, 545, 0}, 1.5f);
    co_await engine::Wait{1.5f};
    move_local(game_object(), {300, 65, 0}, 1.5f);
    turn_local(game_object(), -45, 1.5f, true);
    co_await engine::Wait{1.5f};
    move_local(game_object(), {350, 545, 0}, 1.5f);
    turn_world(game_object(), 0, 1.5f, true);
    co_await engine::Wait{1.5f};
    leg_sound_stop(LegSound::Machine);
    leg_reaction("");
    if (spot) finish_particle_on(*spot, {60, 120, 30});
    start_sequence(DoneRemovingDirt());
    mood("CharacterIsNormal");
}

engine::Sequence MassagerToolScript::DoneRemovingDirt() {
    MoveTool_Controller& c = controller();
    // MassageRoutine has already stopped this sound, but the sequence is also registered by name
    // and so silences the machine on its own.
    leg_sound_stop(LegSound::Machine);
    c.MoveBack();
    if (!countOne()) co_return;
    co_await engine::Wait{1};
    c.ToolIsOver();
    c.MoveOut();
    co_await engine::Wait{0.3f};
    // leave is not used because no tool follows. From here to the end of the level there is no
    // further wait.
    game_object().set_active(false);
    voice(&GamePlayManager::PlayLevelComplete);
    leg_sound(LegSound::GoodJob);
    levelEnd();
}

void MassagerToolScript::register_type() {
    engine::Registry::instance()
        .add<MassagerToolScript>("FootSurgery_Module.MassagerToolScript")
        .base<InPlaceTool>()
        .method("DoMassage", &MassagerToolScript::DoMassage)
        .sequence("DoneRemovingDirt", &MassagerToolScript::DoneRemovingDirt);
}

}  // namespace FootSurgery_Module
