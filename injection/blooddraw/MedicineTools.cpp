/*
 * Runs two tools of the classic flow: a syringe filled at the medicine tray and emptied at the
 * arm, and a plaster that ends the scene. A hit moves the syringe into place and starts a sequence
 * that opens the plunger; drags then go through fillingDrag until a stroke completes and starts
 * its closing sequence. Both strokes end in InjectionMoveBack, where toolFinishBool decides
 * between parking for the second trip and going home. The flags link the sequences to the drags,
 * so the order in which they change matters.
 */
#include "injection/blooddraw/MedicineTools.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "injection/blooddraw/Plunger.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/SceneSwitching.h"
#include "injection/frame/SmallComponents.h"
#include "kit/SetActive.h"

namespace Injection_Module {

namespace {

using kit::set_active;

// The syringe's two strokes, both counted on the pointer moving up: the medicine is drawn as the plunger
// goes down to -58 and pushed in as it comes back up to 63.
constexpr PlungerStroke kMedicineDraw{-58, -1.25f, +1};
constexpr PlungerStroke kMedicinePush{63, 1.25f, +1};

void moveTurn(engine::GameObject& o, const engine::Vector3& to, float z, float time,
              engine::EaseType ease = engine::kDefaultEase) {
    move_local(o, to, time, ease);
    turn_local_z(o, z, time, ease);
}

}  // namespace

InjectionToolScript::InjectionToolScript() {
    hintKind = HintKind::Single;
}

// The syringe has two targets, so names are tested here instead of setting one targetName; on_hit
// then treats whatever is not the tray as the arm.
bool InjectionToolScript::is_target(const engine::Collider2D& other) const {
    return other.name() == "MedicineTray" || other.name() == "InjectionColl";
}

engine::GameObject* InjectionToolScript::patientHint() const {
    return toolUseFirst ? hint.get() : hint3.get();
}

// Once fillingDone has cleared toolUseFirst, the resting place is kParked and no longer the tray.
void InjectionToolScript::glide_home() {
    move_local(game_object(), toolUseFirst ? home : kParked, 0.3f);
}

void InjectionToolScript::ready_again() {
    if (toolUseFirst) ShowTrayPicture();
    showHint(true);
    throb(true);
    setRaycast(true);
}

void InjectionToolScript::on_hit(engine::Collider2D& target) {
    if (target.name() == "MedicineTray") {
        if (trayParent) move_under(*trayParent);
        transform().set_as_first_sibling();
        moveTurn(game_object(), {-200, 262, 0}, 180, 0.5f);
        start_sequence(injectionCollMedicineDone());
        return;
    }
    if (injectionColl)
        if (auto* ref = injectionColl->get_component<HintObjectReference>(); ref && ref->hintObject)
            ref->hintObject->set_active(true);
    moveTurn(game_object(), {51, 11, 0}, 25, 0.5f);
    start_sequence(injectionCollDone());
}

// The first wait lets the half-second tween of on_hit finish, the second covers the dip from y 262
// to 254. The flags open last, so drags do nothing while the syringe is still moving.
engine::Sequence InjectionToolScript::injectionCollMedicineDone() {
    co_await engine::Wait{0.5f};
    move_local(game_object(), {-200, 254, 0}, 0.5f, engine::kDefaultEase);
    co_await engine::Wait{0.5f};
    injectionHandleBool = true;
    fillMedicineBool = true;
    set_active(hint2, true);
}

void InjectionToolScript::fillingDrag() {
    if (!injectionHandleBool) return;
    engine::Vector3 pointer = engine::Input::mouse_position();
    engine::Transform& handle = injectionHandle->transform();
    // A drag counts only while its stroke is open and the pointer has moved the right way since
    // the last call. Each counted drag changes the fluid by 0.01, so ten counts draw 0.1 and ten
    // counts of the push take it out again.
    if (fillMedicineBool && kMedicineDraw.open(handle) &&
        kMedicineDraw.counts(pointer.y, lastTouchPosition.y)) {
        sound(&SoundController::injectionBottleSound);
        bool full = kMedicineDraw.advance(handle);
        grow_y(fluidFill->transform(), 0.01f);
        if (full) start_sequence(fillingDone());
    } else if (insertBool && kMedicinePush.open(handle) &&
               kMedicinePush.counts(pointer.y, lastTouchPosition.y)) {
        sound(&SoundController::injectionBottleSound);
        bool empty = kMedicinePush.advance(handle);
        grow_y(fluidFill->transform(), -0.01f);
        if (empty) start_sequence(InsertDone());
    }
    lastTouchPosition = {pointer.x, pointer.y};
}

// The flags drop before the first wait, so later drags are ignored. The turn starts at 0.5 s and
// lasts 1 s, while InjectionMoveBack waits only 0.3 s: the syringe travels from 0.8 to 1.1 s,
// still turning.
engine::Sequence InjectionToolScript::fillingDone() {
    set_active(hint2, false);
    injectionHandleBool = false;
    fillMedicineBool = false;
    transform().set_as_last_sibling();
    co_await engine::Wait{0.5f};
    turn_local_z(game_object(), -15, 1, engine::kDefaultEase);
    toolUseFirst = false;
    start_sequence(InjectionMoveBack());
}

engine::Sequence InjectionToolScript::InjectionMoveBack() {
    co_await engine::Wait{0.3f};
    if (trayParent) move_under(*trayParent);
    // After the push the syringe goes home; after the fill it parks, takes the pointer again and
    // has the arm's collider switched on for the second trip.
    if (toolFinishBool) {
        ShowTrayPicture();
        move_local(game_object(), home, 0.3f);
        co_return;
    }
    move_local(game_object(), kParked, 0.3f);
    engine::log_info("finish bool");
    setRaycast(true);
    set_active(hint3, true);
    canMove = true;
    if (injectionColl) {
        injectionColl->set_enabled(true);
        if (auto* ref = injectionColl->get_component<HintObjectReference>(); ref && ref->hintObject)
            ref->hintObject->set_active(true);
    }
}

engine::Sequence InjectionToolScript::injectionCollDone() {
    set_active(hint3, false);
    co_await engine::Wait{0.5f};
    if (injectionRedPoint) {
        if (auto* mark = injectionRedPoint->get_component<engine::Image>()) {
            // Alpha goes to 0 at once, before the mark is activated, or it would show at full
            // strength ahead of the 3 s fade. Nothing waits for that fade, so pushing can begin
            // while the mark is still appearing.
            mark->cross_fade_alpha(0, 0, true);
            injectionRedPoint->set_active(true);
            mark->cross_fade_alpha(1, 3, false);
        } else {
            injectionRedPoint->set_active(true);
        }
    }
    injectionHandleBool = true;
    insertBool = true;
    set_active(hint4, true);
}

engine::Sequence InjectionToolScript::InsertDone() {
    insertBool = false;
    set_active(hint4, false);
    injectionHandleBool = false;
    // Must be set before InjectionMoveBack starts, because that sequence reads it to choose home
    // over kParked.
    toolFinishBool = true;
    set_active(particles, true);
    transform().set_as_last_sibling();
    co_await engine::Wait{0.5f};
    turn_local_z(game_object(), -15, 1, engine::kDefaultEase);
    start_sequence(InjectionMoveBack());
    co_await engine::Wait{0.5f};
    set_active(nextToolHint, true);
    if (nextTool) nextTool->send_message("canMoveEnable");
}

void InjectionToolScript::register_type() {
    using T = InjectionToolScript;
    engine::Registry::instance()
        .add<T>("Injection_Module.InjectionToolScript")
        .base<ClassicTool>()
        .field("toolUseFirst", &T::toolUseFirst)
        .field("hint3", &T::hint3)
        .field("hint2", &T::hint2)
        .field("hint4", &T::hint4)
        .field("injectionHandle", &T::injectionHandle)
        .field("fluidFill", &T::fluidFill)
        .field("injectionHandleBool", &T::injectionHandleBool)
        .field("fillMedicineBool", &T::fillMedicineBool)
        .field("insertBool", &T::insertBool)
        .field("toolFinishBool", &T::toolFinishBool)
        .field("injectionColl", &T::injectionColl)
        .field("injectionRedPoint", &T::injectionRedPoint)
        .field("particles", &T::particles)
        .method("fillingDrag", &T::fillingDrag)
        .sequence("injectionCollMedicineDone", &T::injectionCollMedicineDone)
        .sequence("fillingDone", &T::fillingDone)
        .sequence("MoveBack", &T::InjectionMoveBack)
        .sequence("injectionCollDone", &T::injectionCollDone)
        .sequence("InsertDone", &T::InsertDone);
}

SaniplastTool::SaniplastTool() {
    targetName = "InjectionRedPoint";
    hintKind = HintKind::Single;
}

void SaniplastTool::on_hit(engine::Collider2D& target) {
    sound(&SoundController::checkTemperatureSound);
    // The mark's local position is used as the plaster's own, so both must be measured from
    // matching parents. A mark at (100, 50) puts the plaster at (107, 40).
    engine::Vector3 mark = target.transform().local_position();
    transform().set_local_position({mark.x + 7, mark.y - 10, 0});
    scale_local(game_object(), unit(1.2f), 0.1f, engine::EaseType::Linear, true);
    start_sequence(ToolDone());
}

// The first wait matches the growth to 1.2 begun in on_hit; the shrink to 0.8 then fits inside the
// next 0.3 s. The scene changes 2.4 s after the hit, and _switchNextScene must be set by then.
engine::Sequence SaniplastTool::ToolDone() {
    co_await engine::Wait{0.1f};
    scale_local(game_object(), unit(0.8f), 0.2f, engine::EaseType::Linear, true);
    co_await engine::Wait{0.3f};
    sound(&SoundController::DoneEffectSound);
    if (finishParticles) finishParticles->set_active(true);
    co_await engine::Wait{2};
    _switchNextScene->switchtoFinalScene();
}

void SaniplastTool::register_type() {
    engine::Registry::instance()
        .add<SaniplastTool>("Injection_Module.SaniplastTool")
        .base<ClassicTool>()
        .field("_switchNextScene", &SaniplastTool::_switchNextScene)
        .sequence("ToolDone", &SaniplastTool::ToolDone);
}

}  // namespace Injection_Module
