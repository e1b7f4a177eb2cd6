/*
 * Closes the cut staple by staple, then wraps the foot and ends the surgery. Each contact starts
 * HandleAnim, which presses the handle, raises count, shows the picture for that count and puts
 * the stapler back in its tray. It then switches on the next target or, after the last staple,
 * goes on to ParticleAnim and the hand-over. The bandage acts on one contact only, and its
 * sequence calls endSurgery() where the stapler calls HandOver().
 */
#include "foot/surgeries/surgery1/StaplerBandage.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenScale.h"
#include "foot/surgeries/ToolSteps.h"

namespace FootSurgery_Module {

using Sprites = std::vector<engine::Sprite>;
using ToolRef = engine::Ref<engine::GameObject>;

// ---- stapler

StaplerScript::StaplerScript() : AttachTool({-72.17f, 24, 0}, 5) {}

void StaplerScript::on_target(engine::Collider2D& cut) {
    // The used target goes off at once, so one drag cannot start a second staple.
    cut.set_enabled(false);
    attachTo(cut.game_object(), {34, 0, 0});
    tilt(true);
    react(Emotion::Sad);
    start_sequence("HandleAnim");
}

engine::Sequence StaplerScript::HandleAnim() {
    co_await pressStapler(staplerHandle);
    co_await engine::Wait{0.5f};
    // Raised before it serves as an index: the first staple makes it 1 and shows stitches[1].
    // Index 0 is not read here, and a count past the end keeps the last picture.
    ++count;
    if (static_cast<size_t>(count) < stitches.size()) cutClose->sprite = stitches[static_cast<size_t>(count)];
    co_await engine::Wait{0.2f};
    tilt(false);
    co_await engine::Wait{0.5f};
    gameManager->EnableParticle(cutClose->game_object());
    // This has to come before the stapler returns to the tray, because the way up to the level
    // above the target runs through the stapler's current parent.
    if (engine::Transform* target = transform().parent())
        if (engine::Transform* above = target->parent())
            gameManager->finishParticles->transform().set_parent(above, true);
    transform().set_parent(&tray->transform(), true);
    game_object().set_tag("Move");
    // The stapler is put home in one step between staples; the slide is kept for the last one.
    transform().set_local_position(home);
    hide_hint();
    if (!lastTarget()) {
        size_t next = static_cast<size_t>(count);
        // After the first staple count is 1, so emptyColliders[1], the target of the second, comes
        // on. An empty entry is skipped.
        if (next < emptyColliders.size() && emptyColliders[next]) emptyColliders[next]->set_active(true);
        co_return;
    }
    lock();
    slideHome();
    co_await engine::Wait{1};
    hide_hint();
    // ParticleAnim waits another second, so the hand-over comes 2 s after the stapler starts home.
    start_sequence("ParticleAnim");
}

engine::Sequence StaplerScript::ParticleAnim() {
    co_await engine::Wait{1};
    HandOver();
    react(Emotion::Happy);
}

void StaplerScript::register_type() {
    engine::Registry::instance()
        .add<StaplerScript>("FootSurgery_Module.StaplerScript")
        .base<AttachTool>()
        .field("staplerHandle", &StaplerScript::staplerHandle)
        .field("tray", &StaplerScript::tray)
        .field("cutClose", &StaplerScript::cutClose)
        .field("stitches", &StaplerScript::stitches)
        .non_empty()
        .field("emptyColliders", &StaplerScript::emptyColliders)
        .field<ToolRef>("moveableStapler", &StaplerScript::handPicture)
        .field<ToolRef>("bandage", &StaplerScript::nextTool)
        .sequence("HandleAnim", &StaplerScript::HandleAnim)
        .sequence("ParticleAnim", &StaplerScript::ParticleAnim);
}

// ---- bandage roll

BandageScript::BandageScript() : FootTool({0, 55, 0}) {
    followDepth = 10;
}

void BandageScript::on_target(engine::Collider2D& target) {
    // The growing bandage and the ending must run once, however often the target is touched.
    if (applied) return;
    applied = true;
    if (hint) hint->set_enabled(false);
    target.set_enabled(false);
    // Only the roll's picture goes; its object stays active, and it is the one that runs
    // FinishGameplay.
    image().set_enabled(false);
    target.transform().set_as_last_sibling();
    if (auto* grow = footBandage->get_component<engine::TweenScale>()) grow->play_forward();
    play(&SoundController_Foot::BandageSound);
    start_sequence("FinishGameplay");
}

// The tray leaves 1.2 s after the contact, the particles follow at 1.7 s and the surgery ends at
// 2.7 s.
engine::Sequence BandageScript::FinishGameplay() {
    co_await engine::Wait{1.2f};
    toolController->TrayReverseAnimation();
    co_await engine::Wait{0.5f};
    gameManager->EnableParticle(footBandage->game_object());
    react(Emotion::None);
    co_await engine::Wait{1};
    endSurgery(*levelCompletePopup, 2);
}

void BandageScript::register_type() {
    engine::Registry::instance()
        .add<BandageScript>("FootSurgery_Module.BandageScript")
        .base<FootTool>()
        .field("footBandage", &BandageScript::footBandage)
        .field("levelCompletePopup", &BandageScript::levelCompletePopup)
        .field<Sprites>("bandages", &BandageScript::sprites)
        .sequence("FinishGameplay", &BandageScript::FinishGameplay);
}

}  // namespace FootSurgery_Module
