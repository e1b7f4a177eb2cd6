/*
 * Handles the laser, the tweezers and the spray, each from contact to the next tool or the end of
 * the level. Contact locks the target and starts a timed coroutine for the effect, which then
 * starts DoneRemovingDirt. The laser and the tweezers count their targets there and hand over
 * after the last, but the spray does not count: a single use ends the level. They differ in travel
 * too, as the tweezers leave the screen with what they picked up and come back empty, while the
 * other two return home.
 */
#include "legclinic/tools/LaserTweezerSpray.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "legclinic/frame/LevelFlow.h"
#include "legclinic/frame/SoundControllerScript.h"
#include "legclinic/tools/Targets.h"

namespace FootSurgery_Module {

using engine::Vector3;

// ---- laser

void LaserToolScript::on_contact(engine::GameObject& target) {
    // The germ is killed at the moment of contact; the beam that follows is only shown. A target
    // without the component is still treated and counted.
    if (isRemovingGerms)
        if (auto* germ = target.get_component<GermsKillController>()) germ->KillGerm();
    lockOn(target, {.onTop = true, .under = true, .stays = true});
    placeOn(target);
    start_sequence(StartDirtAnimationRoutine(&target));
}

engine::Sequence LaserToolScript::StartDirtAnimationRoutine(engine::GameObject* target) {
    engine::Ref<engine::GameObject> spot = target;
    Vector3 shrink = Vector3::one();
    // Empty when removing germs, so the loop below then only blinks the beam, for the same length
    // of time.
    engine::Ref<engine::GameObject> burnt = isRemovingGerms ? nullptr : dirtOf(*target);
    leg_sound(LegSound::Laser);
    voice(&GamePlayManager::PlayLaser);
    mood("CharacterIsInPain");
    // Each pass takes 0.2 seconds, on and off, and takes 0.1 from the scale: 0.9, 0.8 and so on,
    // about two seconds in all.
    for (;;) {
        if (GO_laserBeam) GO_laserBeam->set_active(true);
        co_await engine::Wait{0.1f};
        if (GO_laserBeam) GO_laserBeam->set_active(false);
        co_await engine::Wait{0.1f};
        shrink = shrink - Vector3{0.1f, 0.1f, 0.1f};
        // Leaves before a negative scale is applied, which would mirror the picture. The small
        // remainder is hidden by set_active below.
        if (shrink.x < 0) break;
        if (burnt) burnt->transform().set_local_scale(shrink);
    }
    leg_sound_stop(LegSound::Laser);
    leg_reaction(LegMood::Happy);
    mood("CharacterIsNormal");
    // Germs skip the finishing particles here, as KillGerm was already called on contact.
    if (!isRemovingGerms && spot) finish_particle_on(*spot);
    if (burnt) burnt->set_active(false);
    start_sequence(DoneRemovingDirt());
}

engine::Sequence LaserToolScript::DoneRemovingDirt() {
    MoveTool_Controller& c = controller();
    c.MoveBack();
    // Counted as the tool turns home, with the result kept over the pause.
    bool last = countOne();
    co_await engine::Wait{1};
    if (!last) co_return;
    c.ToolIsOver();
    c.MoveOut();
    handOverIn(0.3f);
}

void LaserToolScript::register_type() {
    engine::Registry::instance()
        .add<LaserToolScript>("FootSurgery_Module.LaserToolScript")
        .base<LegTool>()
        .field("GO_laserBeam", &LaserToolScript::GO_laserBeam)
        .field("isRemovingGerms", &LaserToolScript::isRemovingGerms)
        .sequence("DoneRemovingDirt", &LaserToolScript::DoneRemovingDirt);
}

// ---- tweezers

void TweezerToolScript::on_contact(engine::GameObject& target) {
    // Blood is enabled before the object in the wound is hidden, so it is there when the object
    // vanishes.
    if (dirtHasBloodToEnable)
        if (auto* blood = target.get_component<TweezerToolSupportScript>()) blood->EnableBlood();
    if (engine::GameObject* thing = dirtOf(target)) thing->set_active(false);
    leg_sound(LegSound::Tweezer);
    voice(&GamePlayManager::PlayTakingOutGerms);
    mood("CharacterIsInPain");
    finish_particle_on(target);
    collider_off(target);
    ownColliderOff();
    hint_off(target);
    // The tool's own picture is swapped for one that holds the dirt, so the object seems to move
    // from the wound into the tweezers. DoneRemovingDirt swaps them back.
    if (auto* own = get_component<engine::Image>()) own->set_enabled(false);
    if (GO_spriteWithDirt) GO_spriteWithDirt->set_active(true);
    controller().canMove = false;
    start_sequence(ThroughDirtRoutine());
}

engine::Sequence TweezerToolScript::ThroughDirtRoutine() {
    if (game_object().active_in_hierarchy()) controller().MoveOut();
    // Time for the tool to get out of view, so the change back to empty tweezers is not seen.
    co_await engine::Wait{0.6f};
    start_sequence(DoneRemovingDirt());
}

engine::Sequence TweezerToolScript::DoneRemovingDirt() {
    MoveTool_Controller& c = controller();
    mood("CharacterIsNormal");
    if (auto* own = get_component<engine::Image>()) own->set_enabled(true);
    if (GO_spriteWithDirt) GO_spriteWithDirt->set_active(false);
    c.isNotMoving();
    // With targets left the tweezers come in again, empty. After the last one they wait a second,
    // then are locked and sent out for good.
    if (!countOne()) {
        if (game_object().active_in_hierarchy()) c.MoveIn();
        co_return;
    }
    co_await engine::Wait{1};
    leg_reaction("");
    c.ToolIsOver();
    c.MoveOut();
    co_await engine::Wait{0.3f};
    game_object().set_active(false);
    // Immediate rather than delayed as with the laser, since the 0.3 seconds for the exit have
    // already been waited above.
    handOverNow();
}

void TweezerToolScript::register_type() {
    engine::Registry::instance()
        .add<TweezerToolScript>("FootSurgery_Module.TweezerToolScript")
        .base<LegTool>()
        .field("GO_spriteWithDirt", &TweezerToolScript::GO_spriteWithDirt)
        .field("dirtHasBloodToEnable", &TweezerToolScript::dirtHasBloodToEnable)
        .sequence("ThroughDirtRoutine", &TweezerToolScript::ThroughDirtRoutine)
        .sequence("DoneRemovingDirt", &TweezerToolScript::DoneRemovingDirt);
}

// ---- spray

void SprayToolScript::on_contact(engine::GameObject& target) {
    MoveTool_Controller& c = controller();
    on_top(target);
    putUnder(target);
    collider_off(target);
    ownColliderOff();
    c.canMove = false;
    placeOn(target);
    hint_off(target);
    leg_sound(LegSound::Spray);
    DoSpray(&target);
}

// Starts a sequence without testing target; SprayRoutine holds it in a Ref and skips the finishing
// particles if it is empty.
void SprayToolScript::DoSpray(engine::GameObject* target) {
    mood("CharacterIsHappy");
    start_sequence(SprayRoutine(target));
}

engine::Sequence SprayToolScript::SprayRoutine(engine::GameObject* target) {
    engine::Ref<engine::GameObject> spot = target;
    // Two bursts, at 0.1 and 0.9 seconds, with the cap's tween running from the first until 1.4.
    // Without particles the whole block is skipped and the spot is finished at once.
    if (sprayParticles) {
        co_await engine::Wait{0.1f};
        if (sprayBottleCapTween) sprayBottleCapTween->set_enabled(true);
        if (sprayParticles) sprayParticles->play();
        co_await engine::Wait{0.8f};
        if (sprayParticles) sprayParticles->play();
        co_await engine::Wait{0.5f};
        if (sprayBottleCapTween) sprayBottleCapTween->set_enabled(false);
    }
    leg_sound_stop(LegSound::Spray);
    leg_reaction("");
    mood("CharacterIsNormal");
    if (spot) finish_particle_on(*spot, {60, 120, 30});
    // Leaves the finishing particles 1.5 seconds before the tool moves off.
    co_await engine::Wait{1.5f};
    start_sequence(DoneRemovingDirt());
}

engine::Sequence SprayToolScript::DoneRemovingDirt() {
    MoveTool_Controller& c = controller();
    if (auto* pulse = get_component<engine::TweenScale>()) pulse->set_enabled(false);
    c.MoveBack();
    c.ToolIsOver();
    c.isNotMoving();
    // Delayed so that the move home started by MoveBack gets half a second before the tool goes
    // out.
    c.invoke("MoveOut", 0.5f);
    if (auto* own = get_component<engine::Image>()) own->set_enabled(false);
    co_await engine::Wait{1};
    voice(&GamePlayManager::PlayLevelComplete);
    co_await engine::Wait{1};
    GamePlayDone();
}

// Reached two seconds after the return begins, a second after the voice. It is also registered by
// name, so it can be called without the spray sequence.
void SprayToolScript::GamePlayDone() {
    levelEnd();
    engine::log_info("Done");
}

void SprayToolScript::register_type() {
    engine::Registry::instance()
        .add<SprayToolScript>("FootSurgery_Module.SprayToolScript")
        .base<LegTool>()
        .field("sprayParticles", &SprayToolScript::sprayParticles)
        .field("sprayBottleCapTween", &SprayToolScript::sprayBottleCapTween)
        .method("CanIntract", &SprayToolScript::CanIntract)
        .method("GamePlayDone", &SprayToolScript::GamePlayDone)
        .sequence("DoneRemovingDirt", &SprayToolScript::DoneRemovingDirt);
}

}  // namespace FootSurgery_Module
