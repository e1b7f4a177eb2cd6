/*
 * Runs a leg level from its first leg to its end, with the patients and the finish effect that go
 * with it. ManagerLegsSwipe takes each request through LevelComplete: false swaps the legs in a
 * timed sequence, true marks the next level, plays the good-job sound and opens the popup. The
 * swap also slides the patient across through SlideCharacter. GamePlayManager holds the chosen
 * patient's number, which its face and voice calls read, and FinishParticleController is one
 * shared effect that is re-parented to whichever target asks for it.
 */
#include "legclinic/frame/LevelFlow.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "kit/MyUtils.h"
#include "legclinic/frame/LegClinicKeys.h"
#include "legclinic/frame/SoundControllerScript.h"
#include "legclinic/tools/MoveToolController.h"
#include "platform/Services.h"

namespace FootSurgery_Module {

using engine::Vector3;

// ---- ManagerLegsSwipe

void ManagerLegsSwipe::Awake() {
    // The last manager to wake takes the slot, without looking at who held it.
    _instance = this;
}

void ManagerLegsSwipe::Start() {
    ChangeScene = true;
    if (isRandom) {
        orientation_ = engine::Random::range(0, 2) == 0 ? Orientation::Left : Orientation::Right;
        // The swap is played from left to right with all times 0 to bring the right leg in.
        // ChangeLeg does not touch orientation_, which is why it is set beforehand.
        if (orientation_ == Orientation::Right) start_sequence(ChangeLeg(true, 0));
    } else {
        orientation_ = Orientation::Left;
    }
}

// Ends the level when done is true and swaps the legs when it is false. While a swap runs, a
// further swap request is dropped, and only a level end is remembered.
void ManagerLegsSwipe::LevelComplete(bool done) {
    if (moving_) {
        // Not lost: the level ends once the legs are in place.
        if (done) doneAfterSwap_ = true;
        return;
    }
    if (ChangeScene && done) {
        // The level's mark and the popup's unlock of the next level are one write: a killed game keeps
        // both or neither.
        kit::MyUtils::WriteTogether([&] {
            // The field holds the number of the level being opened, not of the one just played:
            // finishing the first level with level = 2 writes 1 under "Surgery2".
            kit::MyUtils::SetInt(Constants::SURGERY(level), 1);
            leg_sound(LegSound::GoodJob);
            platform::Services::current().analytics().log_event("LevelProgression",
                                                                {{"Completed", int64_t{5}}});
            // The popup is optional: without it the mark, the sound and the event still go
            // through.
            if (GO_DonePopUp) {
                // The foot hospital's popup, which the leg clinic's scenes carry.
                if (engine::Component* popup = GO_DonePopUp->get_component("FootSurgery_Module.LastPopup"))
                    popup->call("LastPopUpScaleUp");
                else
                    engine::log_error(GO_DonePopUp->name() + ": no LastPopup to open");
            }
        });
        return;
    }
    // Set here and again in ChangeLeg, because Start launches that sequence without passing
    // through this method.
    moving_ = true;
    // The direction is read from the orientation before the flip below. From Left it passes true
    // and then becomes Right; flipping first would send the wrong leg away.
    start_sequence(ChangeLeg(orientation_ == Orientation::Left, 0.25f));
    ChangeScene = true;
    orientation_ = orientation_ == Orientation::Left ? Orientation::Right : Orientation::Left;
}

// Swaps in two steps of t seconds. With t = 0.25, the old tools vanish at 0, the old leg is
// switched off and the new one starts moving at 0.25, and the new tools appear at 0.5. Any leg or
// tool set left unassigned is skipped.
engine::Sequence ManagerLegsSwipe::ChangeLeg(bool leftToRight, float t) {
    moving_ = true;
    engine::Ref<engine::GameObject> leaving = leftToRight ? leftLeg : rightLeg;
    engine::Ref<engine::GameObject> coming = leftToRight ? rightLeg : leftLeg;
    engine::Ref<engine::GameObject> leavingTools = leftToRight ? leftLegTools : rightLegTools;
    engine::Ref<engine::GameObject> comingTools = leftToRight ? rightLegTools : leftLegTools;
    float dx = leftToRight ? 518.0f : -518.0f;
    if (leavingTools) leavingTools->set_active(false);
    // Both legs are shifted by the same dx from wherever they stand. The tween is given 3 * t,
    // 0.75 for t = 0.25, while the leg is switched off after t, so it disappears while still on
    // its way.
    if (leaving) move_local(*leaving, leaving->transform().local_position() + Vector3{dx, 0, 0}, 3 * t);
    co_await engine::Wait{t};
    if (leaving) leaving->set_active(false);
    if (auto* slide = engine::find_object_of_type<SlideCharacter>()) slide->MoveCharacter(leftToRight, t);
    if (coming) {
        coming->set_active(true);
        move_local(*coming, coming->transform().local_position() + Vector3{dx, 0, 0}, t);
    }
    co_await engine::Wait{t};
    if (comingTools) comingTools->set_active(true);
    // Must be cleared before the call below: LevelComplete would otherwise take the swap as still
    // running, set doneAfterSwap_ again and return without ending the level.
    moving_ = false;
    if (doneAfterSwap_) {
        doneAfterSwap_ = false;
        LevelComplete(true);
    }
}

void ManagerLegsSwipe::register_type() {
    engine::Registry::instance()
        .add<ManagerLegsSwipe>("FootSurgery_Module.ManagerLegsSwipe")
        // The next of the foot module's twelve levels, 13 after the last.
        .field("level", &ManagerLegsSwipe::level)
        .range(2, 13)
        .field("leftLeg", &ManagerLegsSwipe::leftLeg)
        .field("rightLeg", &ManagerLegsSwipe::rightLeg)
        .field("leftLegTools", &ManagerLegsSwipe::leftLegTools)
        .field("rightLegTools", &ManagerLegsSwipe::rightLegTools)
        .field("isRandom", &ManagerLegsSwipe::isRandom)
        .field("GO_DonePopUp", &ManagerLegsSwipe::GO_DonePopUp)
        .method("LevelComplete", &ManagerLegsSwipe::LevelComplete)
        .method("Move", &ManagerLegsSwipe::Move);
}

// ---- GamePlayManager

GamePlayManager* GamePlayManager::first() {
    return engine::find_object_of_type<GamePlayManager>();
}

void GamePlayManager::face(const char* message) {
    // Checked against the list itself and not the registered range: with three patients, ch_no 3
    // gets the warning. An empty slot is treated the same way.
    if (ch_no < 0 || ch_no >= static_cast<int>(characters.size()) || !characters[ch_no]) {
        engine::log_warning(game_object().name() + ": no patient " + std::to_string(ch_no) + " for \"" +
                            message + "\"");
        return;
    }
    characters[ch_no]->send_message(message);
}

namespace {
// The female line for patients 0 and 1, the male for 2 and 3; any other patient has none. Both play the
// same source of the bank.
void voice(int ch_no, LegSound line) {
    if (ch_no >= 0 && ch_no <= 3) leg_sound(line);
}
}  // namespace

// The voice lines look at ch_no alone, so unlike face they need no entry in characters.
void GamePlayManager::PlayLaser() {
    voice(ch_no, LegSound::LaserVocal);
}
void GamePlayManager::PlayInjection() {
    voice(ch_no, LegSound::InjVocal);
}
void GamePlayManager::PlayTakingOutGerms() {
    voice(ch_no, LegSound::GermsVocal);
}
void GamePlayManager::PlayLevelComplete() {
    voice(ch_no, LegSound::LvlCompVocal);
}

// Only picks the number; no patient changes on screen until GenerateRandomCharacter is called.
// Four patients give 0 to 3, and an empty list leaves ch_no as it was.
void GamePlayManager::RandomChar() {
    if (!characters.empty()) ch_no = engine::Random::range(0, static_cast<int>(characters.size()));
}

// Draws nothing itself: it shows the patient ch_no names and switches the others off. If that slot
// is empty or out of range, currentCharacter_ keeps its earlier value.
void GamePlayManager::GenerateRandomCharacter() {
    for (size_t i = 0; i < characters.size(); ++i) {
        if (!characters[i]) continue;
        bool on = static_cast<int>(i) == ch_no;
        characters[i]->set_active(on);
        if (on) currentCharacter_ = characters[i];
    }
}

void GamePlayManager::register_type() {
    engine::Registry::instance()
        .add<GamePlayManager>("FootSurgery_Module.GamePlayManager")
        .field("characters", &GamePlayManager::characters)
        // One of the four patients, whose voice lines follow 0 and 1 female, 2 and 3 male.
        .field("ch_no", &GamePlayManager::ch_no)
        .range(0, 3)
        .method("CharacterIsHappy", &GamePlayManager::CharacterIsHappy)
        .method("CharacterIsNormal", &GamePlayManager::CharacterIsNormal)
        .method("CharacterIsInPain", &GamePlayManager::CharacterIsInPain)
        .method("PlayLaser", &GamePlayManager::PlayLaser)
        .method("PlayInjection", &GamePlayManager::PlayInjection)
        .method("PlayTakingOutGerms", &GamePlayManager::PlayTakingOutGerms)
        .method("PlayLevelComplete", &GamePlayManager::PlayLevelComplete)
        .method("RandomChar", &GamePlayManager::RandomChar)
        .method("GenerateRandomCharacter", &GamePlayManager::GenerateRandomCharacter);
}

// ---- FinishParticleController

FinishParticleController& FinishParticleController::FinishParticle() {
    if (!_finishParticle) {
        if (auto* found = engine::find_object_of_type<FinishParticleController>()) {
            _finishParticle = found;
        } else {
            // Without a particle system it only moves: the scene is meant to hold one.
            auto& made = engine::Engine::current()
                             .create_object("FinishParticle")
                             .add_component<FinishParticleController>();
            // Awake also claims the slot, so this fills it only if Awake has not done so by now.
            if (!_finishParticle) _finishParticle = &made;
        }
    }
    return *_finishParticle;
}

void FinishParticleController::Awake() {
    // Here the first controller keeps the slot, the reverse of ManagerLegsSwipe.
    if (!_finishParticle) _finishParticle = this;
}

void FinishParticleController::Start() {
    // Takes the scale set in the scene before later calls overwrite it on the particle; this
    // replaces any value given to the registered field.
    if (thisParticle) defaultParticleScale = thisParticle->transform().local_scale();
}

void FinishParticleController::EnableFinishParticle(const Vector3& position, engine::GameObject* parent,
                                                    const Vector3& scale) {
    // With no parent given, the effect goes under its own root. If it is that root itself,
    // re-parenting is skipped, since a transform cannot be its own parent.
    engine::Transform* under = parent ? &parent->transform() : transform().root();
    if (under != &transform()) transform().set_parent(under, true);
    if (thisParticle) thisParticle->transform().set_local_scale(scale);
    // Comes after set_parent because the position is local to the new parent.
    transform().set_local_position(position);
    if (thisParticle) thisParticle->play();
}

void FinishParticleController::DisableFinishParticle() {
    if (thisParticle) thisParticle->stop();
}

void FinishParticleController::register_type() {
    engine::Registry::instance()
        .add<FinishParticleController>("FootSurgery_Module.FinishParticleController")
        .field("thisParticle", &FinishParticleController::thisParticle)
        .field("defaultParticleScale", &FinishParticleController::defaultParticleScale)
        .method("DisableFinishParticle", &FinishParticleController::DisableFinishParticle);
}

// The effect becomes a child of the target, so it follows the target's movement.
void finish_particle_on(engine::GameObject& target) {
    FinishParticleController& c = FinishParticleController::FinishParticle();
    c.EnableFinishParticle({0, 0, 0}, &target, c.defaultParticleScale);
}

void finish_particle_on(engine::GameObject& target, const Vector3& scale) {
    FinishParticleController::FinishParticle().EnableFinishParticle({0, 0, 0}, &target, scale);
}

void SlideCharacter::MoveCharacter(bool toRight, float time) {
    // The side comes from the sign alone: x = -200 goes to 200 when toRight is true and stays at
    // -200 when it is false, so repeating a direction moves nothing. The position is read in world
    // space, hence islocal is false.
    engine::Vector3 p = transform().position();
    engine::Vector3 to{toRight ? std::fabs(p.x) : -std::fabs(p.x), p.y, p.z};
    engine::iTween::move_to(
        game_object(),
        {{"position", to}, {"time", time}, {"easetype", engine::EaseType::Linear}, {"islocal", false}});
}

void SlideCharacter::register_type() {
    engine::Registry::instance().add<SlideCharacter>("SlideCharacter");
}

}  // namespace FootSurgery_Module
