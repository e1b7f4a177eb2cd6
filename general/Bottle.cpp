/*
 * Drives the antiseptic bottle of three levels from one table of positions, angles and times.
 * Start hides the liquid, the first trigger hit on the target tilts the bottle and settles where
 * the liquid belongs, and the OintmentAppear coroutine then plays the pour, sends the bottle back
 * and fires the closing burst. Its last act is after_pour, through which each level brings on its
 * next tool.
 */
#include "general/Bottle.h"

#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/iTween.h"

namespace GeneralHospital_Module {

const BottleRow& BottleRow::of(const std::string& member) {
    using L = BottleRow::Liquid;
    // clang-format off
    static const std::vector<BottleRow> rows = {
        // member, target, byTag, hint, findsLiquidByName, hideAtStart, unscaledStart, cutBoxOff,
        //   pourAt, moveTime, angle, turnTime, liquid, liquidAt,
        //   firstWait, showDelay, showTime, holdTime, hideTime, rest, restTime, burstDelay, burstUnderCut, reopensCut
        {"ArmAntisepticCollision", "Cut", false, 37, false, 0.001f, true, true,
         {204, 798, 0}, 0.5f, 80, 0.5f, L::UnderCut, {},
         0.5f, 0, 2.5f, 3.5f, 1.5f, {0, 34, 165}, 1, 0, true, true},
        {"AntisepticCollision", "Cut", false, 16, false, 0.001f, true, true,
         {-121, 848, 0}, 0.5f, -80, 0.5f, L::UnderCutAt, {7, -34, 0},
         0.5f, 0, 2.5f, 3.5f, 1.5f, {0, 34, 165}, 1, 0, true, false},
        {"ShoulderAntisepticCollision", "Chalay", true, 3, true, 0.01f, false, false,
         {60, 749, 0}, 1, 70, 0, L::Stays, {},
         1, 0.5f, 1, 1.8f, 0, {0, 25, 0}, 0.6f, 0.5f, false, false},
    };
    // clang-format on
    for (const BottleRow& r : rows)
        if (member == r.member) return r;
    // Thrown while the step is being constructed, so a class whose name has no row can't come into
    // being.
    throw std::logic_error("no bottle row for " + member);
}

void BottleStep::Start() {
    // An object found by name replaces the reference set in the scene; a failed search leaves that
    // reference alone.
    if (row_.findsLiquidByName)
        if (engine::GameObject* o = engine::find("LiquidOnCut"))
            ointmentOnCut = o->get_component<engine::Image>();
    // The liquid has to start invisible because OintmentAppear later fades it in to 1.
    if (ointmentOnCut) fade(*ointmentOnCut, 0, row_.hideAtStart, row_.unscaledStart);
}

void BottleStep::OnTriggerEnter2D(engine::Collider2D& other) {
    if (done_) return;
    // The shoulder's target is matched by tag, the arm's and finger's by object name.
    if (row_.byTag ? !other.compare_tag(row_.target) : other.name() != row_.target) return;
    done_ = true;
    manager().hide_hint(row_.hint);
    lock();
    if (row_.cutBoxOff)
        set_box(other.game_object(), false);
    else
        own_box(false);
    move(row_.pourAt, row_.moveTime);
    // The arm turns to 80 and the finger to -80 over 0.5 s; the shoulder's turnTime of 0 sets 70
    // at once.
    if (row_.turnTime > 0)
        engine::iTween::rotate_to(game_object(), {{"rotation", engine::Vector3{0, 0, row_.angle}},
                                                  {"time", row_.turnTime},
                                                  {"easetype", engine::EaseType::Linear}});
    else
        transform().set_local_euler_angles({0, 0, row_.angle});
    if (ointmentOnCut && row_.liquid != BottleRow::Liquid::Stays) {
        bool at = row_.liquid == BottleRow::Liquid::UnderCutAt;
        ointmentOnCut->transform().set_parent(&other.transform(), !at);
        // A local position counts from the parent, so it is set after the liquid has been put
        // under the cut.
        if (at) ointmentOnCut->transform().set_local_position(row_.liquidAt);
    }
    start_sequence(OintmentAppear(&other.game_object()));
}

// For the shoulder the sound comes at 1 s, the liquid starts to show at 1.5 s, the bottle leaves
// at 3.3 s and the burst follows at 3.8 s.
engine::Sequence BottleStep::OintmentAppear(engine::Ref<engine::GameObject> cut) {
    co_await engine::Wait{row_.firstWait};
    play(&SoundController::OintmentSound);
    if (antisepticLiquid) antisepticLiquid->play();
    if (row_.showDelay > 0) co_await engine::Wait{row_.showDelay};
    if (ointmentOnCut) fade(*ointmentOnCut, 1, row_.showTime);
    // The fade is not awaited, so holdTime counts from its start: the arm's 3.5 s cover 2.5 s of
    // fading in and 1 s of full liquid.
    co_await engine::Wait{row_.holdTime};
    if (ointmentOnCut && row_.hideTime > 0) fade(*ointmentOnCut, 0, row_.hideTime);
    transform().set_local_euler_angles({0, 0, 0});
    move(row_.rest, row_.restTime);
    set_scale(0.5f);
    if (row_.burstDelay > 0) co_await engine::Wait{row_.burstDelay};
    if (cap) cap->set_active(false);
    // A cut that vanished during the waits gets the burst in place, and the coroutine then ends
    // before the steps that need the cut.
    if (row_.burstUnderCut && cut)
        finish_burst(*cut);
    else
        finish_burst_in_place();
    if (!cut) co_return;
    // Undoes cutBoxOff for the arm before after_pour activates the bandage, which needs the cut's
    // collider for its own trigger.
    if (row_.reopensCut) set_box(*cut, true);
    after_pour(*cut);
}

void AntisepticCollision::after_pour(engine::GameObject& cut) {
    // The finger's row has reopensCut false, so the collider handed over here is still off from
    // the trigger.
    manager().ActiveTissueFinger(cut.get_component<engine::Collider2D>());
}

namespace {

template <class T>
void register_bottle(const char* name, const char* capField, const char* liquidField) {
    engine::Registry::instance()
        .add<T>(name)
        .template base<Step>()
        .template field<engine::Ref<engine::GameObject>>(capField, &T::cap)
        .template field<engine::Ref<engine::ParticleSystem>>(liquidField, &T::antisepticLiquid)
        .template field<engine::Ref<engine::Image>>("ointmentOnCut", &T::ointmentOnCut);
}

}  // namespace

void register_bottles() {
    register_bottle<ArmAntisepticCollision>("GeneralHospital_Module.ArmAntisepticCollision", "cap",
                                            "antisepticLiquid");
    register_bottle<AntisepticCollision>("GeneralHospital_Module.AntisepticCollision", "cap",
                                         "antisepticLiquid");
    // The shoulder's scene names its cap on the tray and its pour as its own script does.
    register_bottle<ShoulderAntisepticCollision>("GeneralHospital_Module.ShoulderAntisepticCollision",
                                                 "capOnTray", "liquidParticle");
}

}  // namespace GeneralHospital_Module
